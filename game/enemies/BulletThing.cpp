/*
 * Ends the shot on its first contact: the thing hit is killed and, if it can explode, set off,
 * then the burst and sound are made at the bullet's own position before the bullet is destroyed.
 */
#include "game/enemies/BulletThing.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "game/audio/NorixSounds.h"
#include "game/core/IExplodable.h"

namespace Game {

void BulletThing::Describe(engine::TypeBuilder<BulletThing>& b) {
    // The content names differ from the members here: the BulletThing names fill the impact effect
    // and clip inherited from Bullet.
    b.Field("prefabBulletThingImpactEffect", &BulletThing::prefabBulletImpactEffect)
        .Field("audio", &BulletThing::audio)
        .Field("clipBulletThingImpact", &BulletThing::clipBulletImpact)
        .Field("createPos", &BulletThing::createPos)
        .Field("destroyPos", &BulletThing::destroyPos);
}

void BulletThing::OnCollisionEnter(const engine::Collision& collision) {
    // Further contacts after the end are ignored, so one shot does not kill or burst twice.
    if (IsEnded()) return;
    if (collision.gameObject) {
        Kill(*collision.gameObject);
        if (auto* explodable = collision.gameObject->GetComponentInChildren<IExplodable>())
            explodable->Explode();
    }
    // A collision may come without contact points; straight up then serves as the normal.
    engine::Vector3 normal =
        collision.contactCount() > 0 ? collision.GetContact(0).normal : engine::Vector3(0, 1, 0);
    CreateEffect(prefabBulletImpactEffect, transform().position(), normal, EFFECT_LIFETIME);
    Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipBulletImpact, impactVolume,
                                                 impactPitch);
    engine::Destroy(&gameObject());
}

} // namespace Game
