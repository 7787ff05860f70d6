/*
 * Passes isGrassEnable to the player whose body enters the trigger, then to the creator.
 */
#include "game/player/NorixGrassEnableSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/INorixCreator.h"
#include "game/player/Norix.h"

namespace Game {

void NorixGrassEnableSwitcher::Describe(engine::TypeBuilder<NorixGrassEnableSwitcher>& b) {
    b.Field("isGrassEnable", &NorixGrassEnableSwitcher::isGrassEnable);
}

void NorixGrassEnableSwitcher::OnTriggerEnter(engine::Collider& other) {
    // The body only: its tag is "Norix", the foot sensor's "Ground Check".
    if (!other.CompareTag("Norix")) return;
    // The tagged collider may sit on a child object, so the player is looked up through the
    // parents; finding none skips only this step, and the creator below is still told.
    if (Norix* norix = other.GetComponentInParent<Norix>()) norix->SetGrassEnable(isGrassEnable);
    INorixCreator::With("SetGrassEnable",
                        [this](INorixCreator& creator) { creator.SetGrassEnable(isGrassEnable); });
}

} // namespace Game
