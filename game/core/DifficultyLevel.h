// Difficulty; selects the folder of level templates. NONE marks a value that was never set.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class DifficultyLevel : int32_t { NONE = 0, VERY_EASY = 1, EASY = 2, NORMAL = 3, HARD = 4 };

} // namespace Constants

ENGINE_ENUM(Constants::DifficultyLevel, NONE, VERY_EASY, EASY, NORMAL, HARD)
