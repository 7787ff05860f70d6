#include "game/player/BonusPickup.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/INorixPanels.h"
#include "game/player/Norix.h"
#include "game/player/NorixCounter.h"

namespace Game {

BonusPickup::~BonusPickup() = default;

void BonusPickup::Start() {
    SetPosition();
}

void BonusPickup::SetPosition() {
    if (layerGround.value != 0) StartRoutine(PlaceOnGround());
}

engine::Routine BonusPickup::PlaceOnGround() {
    for (;;) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(transform().position(), -engine::math::kUp, hit, GROUND_RAY, layerGround,
                                     engine::QueryTriggerInteraction::Ignore)) {
            transform().SetPosition(hit.point + engine::math::kUp * HEIGHT_OVER_GROUND);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void BonusPickup::OnTriggerEnter(engine::Collider& other) {
    if (isCollected || !other.CompareTag("Norix") || other.CompareTag("Ground Check")) return;
    Norix* norix = other.GetComponentInParent<Norix>();
    // Touched in the frame of a death: the next Norix of a continue starts without it, so it stays.
    if (!norix || norix->IsDeath) return;
    isCollected = true;
    Collect(*norix);
    CreateEffect(*norix);
    engine::Destroy(&gameObject());
}

void BonusPickup::Collect(Norix& norix) {
    // The collect sound (ENERGY_BOX_COLLECT at volume 0.5) is played here once the player's sound
    // player exists.
    BonusSwitch bonus = Switch();
    NorixCounter* counter = norix.GetComponentInChildren<NorixCounter>();
    if (bonusTime <= 0 || !counter) {
        bonus(norix, true);
        return;
    }
    // A running bonus ends first, so a second pick-up starts a fresh count.
    counter->SetCounter();
    bonus(norix, true);
    INorixPanels::With("SetMessage", [this](INorixPanels& p) { p.SetMessage(MessageText()); });
    engine::Ref<Norix> owner = &norix;
    counter->Bonus_Complete = [bonus, owner]() {
        if (owner) bonus(*owner.get(), false);
    };
    counter->StartRoutine(counter->StartCounter(bonusTime));
}

void BonusPickup::CreateEffect(Norix& norix) {
    if (!prefabBonusInvisibleEffect) return;
    engine::Transform& at = norix.transform();
    engine::GameObject* effect =
        engine::Instantiate(prefabBonusInvisibleEffect.Get(), at.position(), engine::math::kIdentity, &at);
    if (effect) engine::Destroy(effect, EFFECT_LIFETIME);
}

} // namespace Game
