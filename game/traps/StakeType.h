// Kind of stake row: standing for good, or pulling in and out on a cycle.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Game {

enum class StakeType : int32_t { STATIC = 0, AUTO_HIDE = 1 };

} // namespace Game

ENGINE_ENUM(Game::StakeType, STATIC, AUTO_HIDE)
