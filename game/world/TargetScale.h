// Which scale components of a box's linked object follow the box.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class TargetScale : int32_t { WIDTH = 0, HEIGHT = 1, BOTH = 2 };

} // namespace Game

ENGINE_ENUM(Game::TargetScale, WIDTH, HEIGHT, BOTH)
