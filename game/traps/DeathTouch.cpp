#include "game/traps/DeathTouch.h"

#include "engine/physics/Collider.h"
#include "game/core/IDeath.h"

namespace Game {

void DeathTouch::OnTriggerEnter(engine::Collider& other) {
    // Only the touched object itself: a parent's IDeath does not count.
    if (auto* target = other.gameObject().GetComponent<IDeath>()) target->Death();
}

} // namespace Game
