// How a crawling death square reaches its next way point: slide, roll up a wall, or roll down one.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class MoveTypes : int32_t { NORMAL = 0, CLIMB = 1, FALL = 2 };

} // namespace Game

ENGINE_ENUM(Game::MoveTypes, NORMAL, CLIMB, FALL)
