/*
 * Reports the first entry through an open door to LevelExit, then calls StopSpecialEnemies on the
 * player found at or above the collider.
 */
#include "game/level/LevelExitTrigger.h"

#include "engine/physics/Collider.h"
#include "game/core/INorix.h"
#include "game/level/LevelExit.h"

namespace Game {

void LevelExitTrigger::Describe(engine::TypeBuilder<LevelExitTrigger>& b) {
    b.Field("levelExit", &LevelExitTrigger::levelExit);
}

void LevelExitTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsDoorOpen || isTriggered) return;
    // Set before the calls below, so further colliders entering cannot complete the level again.
    isTriggered = true;
    if (levelExit) levelExit->LevelComplete(other.transform().position());
    if (INorix* norix = other.GetComponentInParent<INorix>()) norix->StopSpecialEnemies();
}

} // namespace Game
