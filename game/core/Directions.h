// Facing and moving direction of the player and of moving things.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class Directions : int32_t { NONE = 0, RIGHT = 1, LEFT = 2 };

} // namespace Constants

ENGINE_ENUM(Constants::Directions, NONE, RIGHT, LEFT)
