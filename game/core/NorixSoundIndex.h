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

ENGINE_ENUM(Constants::NorixSoundIndex, {Constants::NorixSoundIndex::JUMP, "JUMP"},
            {Constants::NorixSoundIndex::DEATH, "DEATH"}, {Constants::NorixSoundIndex::CREATE, "CREATE"},
            {Constants::NorixSoundIndex::ENERGY_BOX_COLLECT, "ENERGY_BOX_COLLECT"},
            {Constants::NorixSoundIndex::ELECTRIC, "ELECTRIC"},
            {Constants::NorixSoundIndex::STONE_COLLECT, "STONE_COLLECT"},
            {Constants::NorixSoundIndex::POWER_JUMP, "POWER_JUMP"},
            {Constants::NorixSoundIndex::LEVEL_COMPLETE, "LEVEL_COMPLETE"},
            {Constants::NorixSoundIndex::LEVEL_COMPLETE_COLLECTED_STONE, "LEVEL_COMPLETE_COLLECTED_STONE"},
            {Constants::NorixSoundIndex::LEVEL_COMPLETE_GOLDS, "LEVEL_COMPLETE_GOLDS"})
