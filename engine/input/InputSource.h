// Where a frame's input events come from: the window (SdlInputSource) or a script (ScriptedInputSource).
#pragma once
#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Appends the events of the frame that is starting, in the order they happened.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

} // namespace engine
