/*
 * Copies the values set in the level onto the CaveTrap of the same object, then starts it.
 */
#include "game/traps/CaveTrapPlacer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/traps/CaveTrap.h"

namespace Game {

void CaveTrapPlacer::Describe(engine::TypeBuilder<CaveTrapPlacer>& b) {
    b.Field("lenght", &CaveTrapPlacer::lenght)
        .Field("caveTrapIndex", &CaveTrapPlacer::caveTrapIndex)
        .Field("isLockTrapWhenPass", &CaveTrapPlacer::isLockTrapWhenPass)
        .Field("parentGroundCreateIndex", &CaveTrapPlacer::parentGroundCreateIndex);
}

void CaveTrapPlacer::Start() {
    auto* trap = GetComponent<CaveTrap>();
    if (!trap) {
        engine::Log::Warning("\"{}\": nothing to place: no cave trap beside the placer", gameObject().name);
        return;
    }
    if (lenght < 1) {
        engine::Log::Warning("\"{}\": a cave trap is at least 1 unit across; placed as 1", gameObject().name);
        lenght = 1;
    }
    // All four values must be in place before SetCaveTrap, which draws the wait from CaveTrapIndex
    // at once and starts the routine that reads Lenght. It works only once, so a later change of
    // the index would not alter the wait.
    trap->Lenght = lenght;
    trap->CaveTrapIndex = caveTrapIndex;
    trap->IsLockTrapWhenPass = isLockTrapWhenPass;
    trap->ParentGroundCreateIndex = parentGroundCreateIndex;
    trap->SetCaveTrap();
}

} // namespace Game
