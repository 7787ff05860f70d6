// The end state of a run as text and as a 64-bit hash: the frame count, the gold (total and this
// level's), each stone's top-bar slot and the position of every object of the world, hidden ones included.
// Two runs of one build, level and replay give the same text; a change to the simulation changes it.
#pragma once
#include "engine/core/Runtime.h"

#include <cstdint>
#include <string>

class StateDigest {
  public:
    static std::string Describe(const engine::Runtime& runtime);
    // FNV-1a over the text.
    static uint64_t Hash(const std::string& text);
};
