/*
 * Passes the crossing on by setting IsLocked, which CaveTrap::Move reads after each strike.
 */
#include "game/traps/CaveTrapLock.h"

#include "engine/core/ComponentRegistry.h"
#include "game/traps/CaveTrap.h"

namespace Game {

void CaveTrapLock::Describe(engine::TypeBuilder<CaveTrapLock>& b) {
    b.Field("caveTrap", &CaveTrapLock::caveTrap);
}

void CaveTrapLock::OnTriggerEnter(engine::Collider&) {
    if (isTriggered) return;
    // Used up even when IsLockedTrap is false.
    isTriggered = true;
    if (IsLockedTrap && caveTrap) caveTrap->IsLocked = true;
}

} // namespace Game
