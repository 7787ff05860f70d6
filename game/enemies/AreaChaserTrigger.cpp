/*
 * Turns trigger events on the volume into enter and leave calls on the chaser the subclass
 * supplies, and does nothing while there is none.
 */
#include "game/enemies/AreaChaserTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "game/enemies/AreaChaser.h"
#include "game/player/Norix.h"

namespace Game {

void AreaChaserTrigger::Awake() {
    boxCollider = GetComponent<engine::BoxCollider>();
}

void AreaChaserTrigger::Start() {
    if (boxCollider) boxCollider->SetSize({0.95f, 1, 1});
}

void AreaChaserTrigger::OnTriggerEnter(engine::Collider& other) {
    // Searches upwards because the entering collider may sit on a child of the player's object.
    Norix* norix = other.GetComponentInParent<Norix>();
    AreaChaser* chaser = Chaser();
    if (norix && chaser) chaser->SetNorixInArea(norix);
}

void AreaChaserTrigger::OnTriggerExit(engine::Collider&) {
    if (AreaChaser* chaser = Chaser()) chaser->SetNorixOutArea();
}

} // namespace Game
