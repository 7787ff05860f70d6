/*
 * Completes the level on the first contact after the door opens, passing on the contact's
 * position; earlier contacts return before isTriggered is set, so they do not use up the trigger.
 */
#include "game/core/LevelExitTrigger.h"

#include "engine/physics/Collider.h"
#include "game/core/LevelExit.h"
#include "game/player/Norix.h"

namespace Game {

void LevelExitTrigger::Describe(engine::TypeBuilder<LevelExitTrigger>& b) {
    b.Field("levelExit", &LevelExitTrigger::levelExit);
}

void LevelExitTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!IsDoorOpen || isTriggered) return;
    isTriggered = true;
    if (levelExit) levelExit->LevelComplete(other.transform().position());
    if (Norix* norix = other.GetComponentInParent<Norix>()) norix->StopSpecialEnemies();
}

} // namespace Game
