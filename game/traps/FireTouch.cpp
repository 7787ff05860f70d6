#include "game/traps/FireTouch.h"

#include "engine/physics/Collider.h"
#include "game/core/IOnFire.h"

namespace Game {

void FireTouch::OnTriggerEnter(engine::Collider& other) {
    // Only the touched object itself: a parent's IOnFire does not count.
    if (auto* target = other.gameObject().GetComponent<IOnFire>()) target->Fire();
}

} // namespace Game
