/*
 * Reports the find through IAnalyticsEvents: isTriggered goes up before the call, so a later entry
 * stops at the first test, as does a collider without the "Norix" tag.
 */
#include "game/player/EasterEggTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/IAnalyticsEvents.h"

namespace Game {

void EasterEggTrigger::Describe(engine::TypeBuilder<EasterEggTrigger>& b) {
    b.Field("isTriggered", &EasterEggTrigger::isTriggered);
}

void EasterEggTrigger::OnTriggerEnter(engine::Collider& other) {
    if (isTriggered || !other.CompareTag("Norix") || other.CompareTag("Ground Check")) return;
    isTriggered = true;
    IAnalyticsEvents::With("the easter egg event", [](IAnalyticsEvents& e) { e.EasterEgg(); });
}

} // namespace Game
