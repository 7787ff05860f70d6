// What fires an activator: every listed object has entered, any listed object entered, or Norix entered.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class ActivateCondition : int32_t { ALL = 0, ANY = 1, NORIX = 2 };

} // namespace Game

ENGINE_ENUM(Game::ActivateCondition, ALL, ANY, NORIX)
