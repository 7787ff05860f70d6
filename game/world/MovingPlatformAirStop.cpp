/*
 * Stops every routine on an entering MovingPlatformAir, its travel loop included; colliders whose
 * object lacks that component are ignored.
 */
#include "game/world/MovingPlatformAirStop.h"

#include "engine/physics/Collider.h"
#include "game/world/MovingPlatformAir.h"

namespace Game {

void MovingPlatformAirStop::OnTriggerEnter(engine::Collider& other) {
    if (auto* platform = other.gameObject().GetComponent<MovingPlatformAir>()) platform->StopAllRoutines();
}

} // namespace Game
