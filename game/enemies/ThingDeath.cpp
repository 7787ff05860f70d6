/*
 * Plays the whole end in one coroutine, Die, whose waits set the timing: effects at 0 s, launch at
 * 0.05 s, shrinking from 1.05 s and removal about a second later. Awake fetches the body before
 * Start launches Die, which skips the launch if there is none.
 */
#include "game/enemies/ThingDeath.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/NorixSounds.h"
#include "game/camera/CameraShake.h"
#include "game/core/ExtMethods.h"
#include "game/core/RND.h"

#include <algorithm>

namespace Game {

void ThingDeath::Describe(engine::TypeBuilder<ThingDeath>& b) {
    b.Field("prefabThingDeathEffect", &ThingDeath::prefabThingDeathEffect).Field("force", &ThingDeath::force);
}

void ThingDeath::Awake() {
    rb = GetComponent<engine::Rigidbody>();
}

void ThingDeath::Start() {
    StartRoutine(Die());
}

engine::Routine ThingDeath::Die() {
    CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    Sounds::NorixSounds::Instance()->PlaySound(Constants::NorixSoundIndex::ELECTRIC, 0.5f, 1.4f);
    ExtMethods::CreateEffect(prefabThingDeathEffect, transform().position(), EFFECT_LIFETIME);
    co_await engine::Seconds(0.05f);
    if (rb) {
        // Kinematic mode is ended before the velocity is set, so that physics carries the body
        // away.
        rb->SetKinematic(false);
        rb->SetVelocity(RND::V3() * force);
    }
    co_await engine::Seconds(1);
    const engine::Vector3 from = transform().localScale();
    for (float elapsed = 0;; elapsed += engine::Time::deltaTime) {
        // The clamp makes the last step land on scale zero even when a frame overshoots: elapsed
        // 1.02 still gives t = 1, not a negative scale.
        float t = std::clamp(elapsed / SHRINK_TIME, 0.0f, 1.0f);
        transform().SetLocalScale(from * (1 - t));
        if (elapsed >= SHRINK_TIME) break;
        co_await engine::NextFrame();
    }
    engine::Destroy(&gameObject());
}

} // namespace Game
