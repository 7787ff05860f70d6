/*
 * Launches the gob, pushes it every physics step and reports its end to the creature that spat it.
 * A contact and a continue both call CloseMouth before the gob is removed, whereas a direct
 * DestroyBullet leaves the creature untold.
 */
#include "game/enemies/BulletSaliva.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ISaliva.h"

namespace Game {

void BulletSaliva::Describe(engine::TypeBuilder<BulletSaliva>& b) {
    b.Field("prefabBulletSalviaDestroyEffect", &BulletSaliva::prefabBulletImpactEffect)
        .Field("bulletTrail", &BulletSaliva::bulletTrail);
}

void BulletSaliva::SetBullet(ISaliva* saliva, float bulletForce, float upForce) {
    salivaParent = saliva;
    constantForce = {0, upForce, 0};
    // An impulse acts at once and is divided by the mass: 20 on a mass of 2 adds 10 units per
    // second.
    if (rb) rb->AddForce({0, bulletForce, 0}, engine::ForceMode::Impulse);
}

void BulletSaliva::FixedUpdate() {
    // A negative upForce pulls the gob back down, a positive one keeps speeding it upwards.
    if (rb) rb->AddForce(constantForce);
}

void BulletSaliva::OnCollisionEnter(const engine::Collision& collision) {
    if (IsEnded()) return;
    if (collision.gameObject) Kill(*collision.gameObject);
    if (IsCreateBulletDestroyEffect)
        CreateEffect(prefabBulletImpactEffect, transform().position(), {0, 0, 0}, 1);
    if (salivaParent) salivaParent->CloseMouth(false);
    DestroyBullet();
}

void BulletSaliva::DestroyBullet() {
    if (bulletTrail) {
        // Detached first, since a child would be destroyed together with the gob.
        bulletTrail->transform().SetParent(nullptr);
        engine::Destroy(bulletTrail.get(), TRAIL_LIFETIME);
    }
    engine::Destroy(&gameObject());
}

// Cleared by a continue, the creature still needs its cycle back, or it would never spit again.
void BulletSaliva::ClearInFlight() {
    IsCreateBulletDestroyEffect = false;
    if (salivaParent) salivaParent->CloseMouth(false);
    DestroyBullet();
}

} // namespace Game
