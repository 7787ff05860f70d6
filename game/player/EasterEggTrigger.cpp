#include "game/player/EasterEggTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"

namespace Game {

void EasterEggTrigger::Describe(engine::TypeBuilder<EasterEggTrigger>& b) {
    b.Field("isTriggered", &EasterEggTrigger::isTriggered);
}

void EasterEggTrigger::OnTriggerEnter(engine::Collider& other) {
    if (isTriggered || !other.CompareTag("Norix") || other.CompareTag("Ground Check")) return;
    isTriggered = true;
    // The analytics event "c_easter_egg_" + the level as two digits goes out here once the game's
    // analytics events exist.
}

} // namespace Game
