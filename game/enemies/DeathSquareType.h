// Kind of death square: patrols on its own, or rests until the player enters its tile.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class DeathSquareType : int32_t { AUTO_MOVE = 0, SENSOR = 1 };

} // namespace Game

ENGINE_ENUM(Game::DeathSquareType, AUTO_MOVE, SENSOR)
