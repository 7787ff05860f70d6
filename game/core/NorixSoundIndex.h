// Player sound effects; the value indexes the player-sound clip list.
#pragma once
#include "engine/core/EnumInfo.h"

#include <cstdint>

namespace Constants {

enum class NorixSoundIndex : int32_t {
    JUMP = 0,
    DEATH = 1,
    CREATE = 2,
    ENERGY_BOX_COLLECT = 3,
    ELECTRIC = 4,
    STONE_COLLECT = 5,
    POWER_JUMP = 6,
    LEVEL_COMPLETE = 7,
    LEVEL_COMPLETE_COLLECTED_STONE = 8,
    LEVEL_COMPLETE_GOLDS = 9
};

} // namespace Constants

ENGINE_ENUM(Constants::NorixSoundIndex, JUMP, DEATH, CREATE, ENERGY_BOX_COLLECT, ELECTRIC, STONE_COLLECT,
            POWER_JUMP, LEVEL_COMPLETE, LEVEL_COMPLETE_COLLECTED_STONE, LEVEL_COMPLETE_GOLDS)
