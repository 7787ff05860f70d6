/*
 * Breaking takes two events in order: the foot sensor's entry readies the platform, then the exit
 * of the collider tagged "Norix" breaks it. Both are ignored while isHiding is set.
 */
#include "game/world/OneTouchPlatform.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "game/audio/NorixSounds.h"
#include "game/core/ExtMethods.h"

namespace Game {

void OneTouchPlatform::Describe(engine::TypeBuilder<OneTouchPlatform>& b) {
    DescribeSaveable(b);
    b.Field("prefabOneTouchPlatformDestroyEffect", &OneTouchPlatform::prefabOneTouchPlatformDestroyEffect)
        .Field("clip", &OneTouchPlatform::clip);
}

void OneTouchPlatform::OnTriggerEnter(engine::Collider& other) {
    if (!isHiding && other.CompareTag("Ground Check")) isReadyToDestroy = true;
}

void OneTouchPlatform::OnTriggerExit(engine::Collider& other) {
    // A body that merely brushes past has not readied the platform, so its leaving breaks nothing.
    if (isReadyToDestroy && !isHiding && other.CompareTag("Norix")) DestroyPlatform();
}

void OneTouchPlatform::DestroyPlatform() {
    Sounds::NorixSounds::Instance()->PlaySound(clip, BREAK_VOLUME, BREAK_PITCH);
    // The effect takes its place from this object, so it is created before the removal.
    ExtMethods::CreateEffect(prefabOneTouchPlatformDestroyEffect, transform().position(), EFFECT_LIFETIME);
    RemoveObject();
}

} // namespace Game
