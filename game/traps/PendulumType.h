// How a pendulum runs through its curve: swinging to and fro, or turning full circles either way.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class PendulumType : int32_t { LOOP = 0, ROTATE_CLOCKWISE = 1, ROTATE_COUNTER_CLOCKWISE = 2 };

} // namespace Game

ENGINE_ENUM(Game::PendulumType, LOOP, ROTATE_CLOCKWISE, ROTATE_COUNTER_CLOCKWISE)
