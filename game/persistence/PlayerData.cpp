/*
 * Repairs a loaded progress record, taking its fallbacks from a freshly constructed one. Unset
 * must come before Range for a field: a stored -1 then takes the default silently, while Range
 * first would raise it to 0 with a warning.
 */
#include "game/persistence/PlayerData.h"

#include "game/core/GameConstants.h"
#include "game/persistence/RecordRepair.h"

#include <limits>

namespace Tarn {

bool PlayerData::Repair() {
    constexpr int MAX = std::numeric_limits<int>::max();
    const PlayerData d;
    RecordRepair r(NRBF_NAME);
    r.Unset("CURRENT_LEVEL", CURRENT_LEVEL, d.CURRENT_LEVEL);
    r.Range("CURRENT_LEVEL", CURRENT_LEVEL, 0, Constants::GameConstants::LEVEL_COUNT, d.CURRENT_LEVEL);
    r.Unset("TOTAL_GOLDS", TOTAL_GOLDS, d.TOTAL_GOLDS);
    r.Range("TOTAL_GOLDS", TOTAL_GOLDS, 0, MAX, d.TOTAL_GOLDS);
    r.Unset("TOTAL_PLAY", TOTAL_PLAY, d.TOTAL_PLAY);
    r.Range("TOTAL_PLAY", TOTAL_PLAY, 0, MAX, d.TOTAL_PLAY);
    return r.repaired();
}

} // namespace Tarn
