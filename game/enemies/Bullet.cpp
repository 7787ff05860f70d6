/*
 * Carries a projectile from launch to end and supplies the helpers its subclasses build on. Shot
 * stores the velocity, then either starts the flight at once or lets the growth routine do so when
 * it finishes. A contact, the life timer or a continue ends it, and each of these paths queues the
 * object for destruction. That queued state doubles as the sign that the projectile has already
 * ended.
 */
#include "game/enemies/Bullet.h"
#include "game/core/ExtMethods.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/NorixSounds.h"
#include "game/core/IDeath.h"
#include "game/persistence/DefaultDataControl.h"

namespace Game {

using engine::Vector3;

void Bullet::Describe(engine::TypeBuilder<Bullet>& b) {
    b.Field("prefabBulletImpactEffect", &Bullet::prefabBulletImpactEffect)
        .Field("isCreateAnimation", &Bullet::isCreateAnimation)
        .Field("clipBulletShot", &Bullet::clipBulletShot)
        .Field("shotVolume", &Bullet::shotVolume)
        .Field("shotPitch", &Bullet::shotPitch)
        .Field("clipBulletImpact", &Bullet::clipBulletImpact)
        .Field("impactVolume", &Bullet::impactVolume)
        .Field("impactPitch", &Bullet::impactPitch);
}

void Bullet::Awake() {
    rb = GetComponent<engine::Rigidbody>();
}

void Bullet::Start() {
    // The timer runs from the first frame, so the growth time counts towards it. A life time of 0
    // schedules nothing.
    if (LifeTime() > 0) Invoke(&Bullet::OnLifeTimeOver, LifeTime());
    if (audio && Tarn::DefaultDataControl::Instance()->IsSoundOn()) audio->Play();
}

void Bullet::Shot(const Vector3& dir, engine::Collider* ignoreCollider, float bulletSpeed) {
    // Has to come before the growth, during which the bullet sits at the muzzle and could
    // otherwise burst on its own shooter.
    if (ignoreCollider) {
        if (auto* own = GetComponent<engine::Collider>())
            engine::Physics::IgnoreCollision(*ignoreCollider, *own);
    }
    // Stored rather than applied, because StartFlight may read it only after the growth.
    velocity = dir * bulletSpeed;
    if (isCreateAnimation) {
        StartRoutine(CreateAnimation());
    } else {
        StartFlight();
    }
}

void Bullet::StartFlight() {
    if (rb) rb->SetVelocity(velocity);
    Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipBulletShot, shotVolume,
                                                 shotPitch);
}

engine::Routine Bullet::CreateAnimation() {
    engine::Transform& t = transform();
    t.SetLocalScale({0, 0, 0});
    // Holds the bullet in place while it grows.
    if (rb) rb->SetVelocity({0, 0, 0});
    float elapsed = 0;
    while (elapsed < GROW_TIME) {
        // At 0.05 s of the 0.2 s the factor is 0.25, giving a scale of 0.125 on each axis.
        t.SetLocalScale(FLY_SCALE * engine::math::Clamp01(elapsed / GROW_TIME));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    // The loop leaves before it has drawn the full size, so the final scale is set here.
    t.SetLocalScale(FLY_SCALE);
    StartFlight();
}

void Bullet::OnCollisionEnter(const engine::Collision& collision) {
    if (IsEnded()) return;
    // Comes before the visibility test, so a bullet that is off screen still kills.
    if (collision.gameObject) Kill(*collision.gameObject);
    // The effect and sound are placed at the first contact point, so a collision without contacts
    // ends silently.
    if (collision.contactCount() > 0 && IsVisible()) {
        const engine::ContactPoint& contact = collision.GetContact(0);
        CreateEffect(prefabBulletImpactEffect, contact.point, contact.normal, EFFECT_LIFETIME);
        Sounds::NorixSounds::Instance()->PlaySound3D(contact.point, clipBulletImpact, impactVolume,
                                                     impactPitch);
    }
    engine::Destroy(&gameObject());
}

void Bullet::EndOfLife() {
    engine::Destroy(&gameObject());
}

void Bullet::ClearInFlight() {
    engine::Destroy(&gameObject());
}

void Bullet::ClearAll() {
    // Skipping ended projectiles keeps a subclass's clearing steps from running twice, such as the
    // saliva's call to its creature. The call is virtual, so each kind clears itself in its own
    // way.
    for (Bullet* bullet : engine::FindObjectsOfType<Bullet>())
        if (!bullet->gameObject().isDestroyQueued()) bullet->ClearInFlight();
}

bool Bullet::Kill(engine::GameObject& target) {
    // Looks at the object and below it, not at its parents.
    IDeath* death = target.GetComponentInChildren<IDeath>();
    if (!death) return false;
    death->Death();
    return true;
}

bool Bullet::IsEnded() const {
    return gameObject().isDestroyQueued();
}

bool Bullet::IsVisible() const {
    return ExtMethods::IsVisible(transform().position());
}

void Bullet::CreateEffect(const engine::TemplateRef& effect, const Vector3& position, const Vector3& up,
                          float seconds) {
    if (!effect) return;
    // Compares the squared length, so an up vector shorter than 1e-5 counts as zero, for which no
    // rotation could be derived.
    engine::Quaternion rotation = glm::dot(up, up) > 1e-10f
                                      ? engine::math::FromToRotation(engine::math::kUp, up)
                                      : engine::math::kIdentity;
    if (engine::GameObject* go = engine::Instantiate(effect.Get(), position, rotation))
        engine::Destroy(go, seconds);
}

} // namespace Game
