// How the player steers: the three on-screen buttons or swipes.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class ControlType : int32_t { BUTTONS = 0, SWIPE = 1 };

} // namespace Constants

ENGINE_ENUM(Constants::ControlType, BUTTONS, SWIPE)
