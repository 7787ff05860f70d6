/*
 * Resets each of the six stored button positions on its own to a default SV2 when either
 * coordinate is NaN or infinite, leaves the others as loaded, and returns whether one was reset.
 */
#include "game/persistence/ButtonPosititonsData.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Tarn {

bool ButtonPosititonsData::Repair() {
    bool repaired = false;
    auto check = [&](const char* member, SV2& v) {
        if (std::isfinite(v.x) && std::isfinite(v.y)) return;
        engine::Log::Warning("{}.{} holds ({}, {}); forgotten", NRBF_NAME, member, v.x, v.y);
        v = SV2{};
        repaired = true;
    };
    check("LEFT_DEFAULT", LEFT_DEFAULT);
    check("RIGHT_DEFAULT", RIGHT_DEFAULT);
    check("JUMP_DEFAULT", JUMP_DEFAULT);
    check("LEFT_CURRENT", LEFT_CURRENT);
    check("RIGHT_CURRENT", RIGHT_CURRENT);
    check("JUMP_CURRENT", JUMP_CURRENT);
    return repaired;
}

} // namespace Tarn
