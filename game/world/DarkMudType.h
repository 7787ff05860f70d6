// What helps Norix over a mud tile's dark mud.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class DarkMudType : int32_t {
    NONE = 0,
    ONE_TOUCH_PLATFORM = 1,
    MOVING_PLATFORM = 2,
    ON_OFF_PLATFORM = 3
};

} // namespace Game

ENGINE_ENUM(Game::DarkMudType, NONE, ONE_TOUCH_PLATFORM, MOVING_PLATFORM, ON_OFF_PLATFORM)
