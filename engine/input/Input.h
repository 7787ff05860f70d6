// What game code reads: this frame's touches and keys, from the current runtime's InputSystem.
// With no InputSystem there are no touches and no keys.
#pragma once
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <vector>

namespace engine {

class Input {
  public:
    static int touchCount();
    // Index into touches(); an index out of range throws std::out_of_range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool anyKeyDown();
    // Held this frame / went down this frame / went up this frame.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
};

} // namespace engine
