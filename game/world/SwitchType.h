// How a switch answers its occupants: on while occupied, on for good after the first, on while
// occupied with a red lamp and no sound, or on while the camera is near.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class SwitchType : int32_t { ON_OFF = 0, SINGLE = 1, ALWAYS_ON = 2, CAMERA_VISIBLE = 3 };

} // namespace Game

ENGINE_ENUM(Game::SwitchType, ON_OFF, SINGLE, ALWAYS_ON, CAMERA_VISIBLE)
