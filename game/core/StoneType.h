// Colour of the collectible stones; also names a level's world (0-19 blue, 20-39 green, 40-59 red).
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class StoneType : int32_t { BLUE = 0, GREEN = 1, RED = 2 };

} // namespace Constants

ENGINE_ENUM(Constants::StoneType, BLUE, GREEN, RED)
