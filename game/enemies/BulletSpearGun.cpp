/*
 * Carries the spear from the gun to its landing point in one routine spread over frames. SetBullet
 * stores target and speed in members and starts Drop, which reads them long after the caller's
 * arguments are gone. Drop moves through StepTowards in two stretches with a pause between, then
 * hands over to CreateGroundDestroyEffect, which removes the object.
 */
#include "game/enemies/BulletSpearGun.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/audio/NorixSounds.h"
#include "game/camera/CameraShake.h"

namespace Game {

using engine::Vector3;

void BulletSpearGun::Describe(engine::TypeBuilder<BulletSpearGun>& b) {
    b.Field("prefabBulletSpearHitEffect", &BulletSpearGun::prefabBulletImpactEffect)
        .Field("clipThrow", &BulletSpearGun::clipThrow)
        .Field("clipDestroy", &BulletSpearGun::clipDestroy);
}

void BulletSpearGun::SetBullet(const Vector3& bulletTargetPos, float bulletSpeed) {
    targetPos = bulletTargetPos;
    speed = bulletSpeed;
    StartRoutine(Drop());
}

engine::Routine BulletSpearGun::Drop() {
    // Fixed once before the loop: worked out anew in each frame, it would sink with the spear and
    // never be reached. One unit at 5 units/s takes about 0.2 s, so the drop begins some 0.7 s
    // after the start.
    Vector3 out = transform().position() - Vector3(0, EMERGE_DEPTH, 0);
    while (!StepTowards(out, EMERGE_SPEED))
        co_await engine::NextFrame();
    co_await engine::Seconds(THROW_DELAY);
    Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipThrow, 1, 3);
    // Needs a speed above zero; at 0 the spear would hang here unless it already stood on the
    // target.
    while (!StepTowards(targetPos, speed))
        co_await engine::NextFrame();
    CreateGroundDestroyEffect();
}

bool BulletSpearGun::StepTowards(const Vector3& target, float rate) {
    engine::Transform& t = transform();
    t.SetPosition(engine::math::MoveTowards(t.position(), target, rate * engine::Time::deltaTime));
    return engine::math::SamePosition(t.position(), target);
}

void BulletSpearGun::CreateGroundDestroyEffect() {
    Sounds::NorixSounds::Instance()->PlaySound3D(targetPos, clipDestroy, 1, 1);
    if (IsVisible()) CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    CreateEffect(prefabBulletImpactEffect, targetPos + Vector3(0, 0.1f, 0), {0, 0, 0}, DEBRIS_LIFETIME);
    engine::Destroy(&gameObject());
}

} // namespace Game
