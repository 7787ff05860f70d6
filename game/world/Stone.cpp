/*
 * Turns the first contact into a pickup and undoes it on a load. OnTriggerEnter plays the effects,
 * stores the slot index it is given and removes the object; LoadObjectSelf hands that index back
 * and re-arms the trigger. The flag isTriggered tells both whether a slot is held.
 */
#include "game/world/Stone.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "game/audio/NorixSounds.h"
#include "game/camera/CameraShake.h"
#include "game/core/ExtMethods.h"
#include "game/core/IStoneSlots.h"

namespace Game {

void Stone::Describe(engine::TypeBuilder<Stone>& b) {
    DescribeSaveable(b);
    b.Field("prefabStoneDestroyEffect", &Stone::prefabStoneDestroyEffect)
        .Field("stoneType", &Stone::stoneType);
}

void Stone::OnTriggerEnter(engine::Collider&) {
    if (isTriggered) return;
    // Set before the rest, so another contact before the removal takes no second slot.
    isTriggered = true;
    CreateDestroyEffect();
    IStoneSlots::With("CollectStone", [this](IStoneSlots& slots) {
        panelUpCollectIndex = slots.CollectStone(transform().position(), stoneType);
    });
    RemoveObject();
}

void Stone::CreateDestroyEffect() {
    CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    Sounds::NorixSounds::Instance()->PlaySound(Constants::NorixSoundIndex::STONE_COLLECT, 1, COLLECT_PITCH);
    ExtMethods::CreateEffect(prefabStoneDestroyEffect, transform().position(), EFFECT_LIFETIME);
}

void Stone::LoadObjectSelf() {
    // A stone that was not picked up holds no slot, so there is nothing to give back.
    if (!isTriggered) return;
    isTriggered = false;
    IStoneSlots::With("RemoveFromCollectedStones",
                      [this](IStoneSlots& slots) { slots.RemoveFromCollectedStones(panelUpCollectIndex); });
    panelUpCollectIndex = -1;
}

} // namespace Game
