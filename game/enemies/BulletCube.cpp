/*
 * Sends trigger and collision contacts through one shared hit, which kills, sets off explosions
 * and shows the effect. Each handler then decides separately whether the cube survives: triggers
 * go by the tag, collisions by the presence of InputControl.
 */
#include "game/enemies/BulletCube.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/IExplodable.h"
#include "game/player/InputControl.h"

namespace Game {

void BulletCube::Describe(engine::TypeBuilder<BulletCube>& b) {
    // The content key belongs to this kind, but it fills the inherited effect field.
    b.Field("prefabBulletCubeImpactEffect", &BulletCube::prefabBulletImpactEffect);
}

void BulletCube::Hit(engine::GameObject& target) {
    Kill(target);
    if (auto* explodable = target.GetComponentInChildren<IExplodable>()) explodable->Explode();
    // Shown on every hit, including those the cube survives.
    CreateEffect(prefabBulletImpactEffect, transform().position(), {0, 0, 0}, CUBE_EFFECT_LIFETIME);
}

void BulletCube::OnTriggerEnter(engine::Collider& other) {
    if (IsEnded()) return;
    Hit(other.gameObject());
    if (other.gameObject().tag != "Norix") engine::Destroy(&gameObject());
}

void BulletCube::OnCollisionEnter(const engine::Collision& collision) {
    if (IsEnded()) return;
    // With no object to hit, the cube simply flies on.
    if (!collision.gameObject) return;
    Hit(*collision.gameObject);
    if (!collision.gameObject->GetComponent<InputControl>()) engine::Destroy(&gameObject());
}

} // namespace Game
