// Bytes the program holds through operator new: the engine's, the game's and their libraries' C++
// allocations. Plain malloc (the GL driver, Bullet, OpenAL, SQLite) is not in it.
#pragma once
#include <cstddef>

class HeapUse {
  public:
    static size_t current();
    static size_t peak();
};
