// One finger on the screen in the current frame. The mouse is finger 0.
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};      // pixels, origin at the bottom left of the screen
    Vector2 deltaPosition{0, 0}; // movement since the previous frame, pixels
};

} // namespace engine

ENGINE_ENUM(engine::TouchPhase, Began, Moved, Stationary, Ended, Canceled)
