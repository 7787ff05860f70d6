// What floats over a pool tile's water.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class WaterType : int32_t { NONE = 0, ONE_TOUCH_PLATFORM = 1, MOVING_PLATFORM = 2, OBSTACLE = 3 };

} // namespace Game

ENGINE_ENUM(Game::WaterType, NONE, ONE_TOUCH_PLATFORM, MOVING_PLATFORM, OBSTACLE)
