/*
 * Replaces the base contact handling: the ball first kills and destructs what it struck, then
 * gives feedback, then removes itself. Damage and burst happen wherever the ball is, while sound
 * and shake depend on its being visible.
 */
#include "game/enemies/BulletPowerBall.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "game/audio/NorixSounds.h"
#include "game/camera/CameraShake.h"
#include "game/core/IDestructable.h"

namespace Game {

void BulletPowerBall::Describe(engine::TypeBuilder<BulletPowerBall>& b) {
    // The key "clip" fills the inherited impact sound.
    b.Field("prefabBulletImpactEffect", &BulletPowerBall::prefabBulletImpactEffect)
        .Field("clip", &BulletPowerBall::clipBulletImpact);
}

void BulletPowerBall::OnCollisionEnter(const engine::Collision& collision) {
    if (IsEnded()) return;
    if (collision.gameObject) {
        Kill(*collision.gameObject);
        // Independent of the kill above, so one object can both die and be destructed.
        if (auto* destructable = collision.gameObject->GetComponentInChildren<IDestructable>())
            destructable->Destruct();
    }
    if (IsVisible()) {
        Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipBulletImpact, impactVolume,
                                                     impactPitch);
        CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    }
    // Centred on the ball rather than on a contact point, so it works without reported contacts.
    CreateEffect(prefabBulletImpactEffect, transform().position(), {0, 0, 0}, BALL_EFFECT_LIFETIME);
    engine::Destroy(&gameObject());
}

} // namespace Game
