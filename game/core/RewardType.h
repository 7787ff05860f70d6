// What a watched rewarded advertisement pays out.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class RewardType : int32_t { CONTINUE_WITH_ADS = 0, DOUBLE_GOLD_LEVEL_END = 1 };

} // namespace Constants

ENGINE_ENUM(Constants::RewardType, CONTINUE_WITH_ADS, DOUBLE_GOLD_LEVEL_END)
