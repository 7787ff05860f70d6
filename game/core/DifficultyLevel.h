// Difficulty; selects the folder of level templates. NONE marks a value that was never set.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class DifficultyLevel : int32_t { NONE = 0, VERY_EASY = 1, EASY = 2, NORMAL = 3, HARD = 4 };

} // namespace Constants

ENGINE_ENUM(Constants::DifficultyLevel, {Constants::DifficultyLevel::NONE, "NONE"},
            {Constants::DifficultyLevel::VERY_EASY, "VERY_EASY"}, {Constants::DifficultyLevel::EASY, "EASY"},
            {Constants::DifficultyLevel::NORMAL, "NORMAL"}, {Constants::DifficultyLevel::HARD, "HARD"})
