/*
 * Sets laid squares crawling when a collider belonging to the player enters, and isTriggered keeps
 * later entries from launching them again.
 */
#include "game/enemies/DeathSquareFollowTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/enemies/DeathSquareFollow.h"
#include "game/player/Norix.h"

namespace Game {

void DeathSquareFollowTrigger::Describe(engine::TypeBuilder<DeathSquareFollowTrigger>& b) {
    b.Field("deathSquares", &DeathSquareFollowTrigger::deathSquares)
        .Field("moveSpeed", &DeathSquareFollowTrigger::moveSpeed)
        .Field("lifeTime", &DeathSquareFollowTrigger::lifeTime);
}

void DeathSquareFollowTrigger::OnTriggerEnter(engine::Collider& other) {
    if (isTriggered || !other.GetComponentInParent<Norix>()) return;
    // Set even when the list is empty, so the warning appears once.
    isTriggered = true;
    if (deathSquares.empty()) engine::Log::Warning("\"{}\" wakes no crawling square", gameObject().name);
    // Laid squares are already at rest: no throw, only the crawl.
    for (auto& square : deathSquares)
        if (square) square->SetDeathSquare(0, moveSpeed, lifeTime);
}

} // namespace Game
