#include "game/traps/DestructTouch.h"

#include "engine/physics/Collider.h"
#include "game/core/IDestructable.h"

namespace Game {

void DestructTouch::OnTriggerEnter(engine::Collider& other) {
    // Only the touched object itself: a parent's IDestructable does not count.
    if (auto* target = other.gameObject().GetComponent<IDestructable>()) target->Destruct();
}

} // namespace Game
