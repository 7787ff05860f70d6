/*
 * Fires from one endless coroutine: Shot calls GunShot, adds a flash if the gun is on camera, then
 * waits. GunShot both makes the bullet and reports whether the gun can work at all; its first
 * false ends the loop for good, so a badly set up gun warns once instead of at every shot.
 */
#include "game/enemies/WallGun.h"

#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/enemies/Bullet.h"

namespace Game {

using Constants::Directions;
using engine::Vector3;

void WallGun::Describe(engine::TypeBuilder<WallGun>& b) {
    b.Field("prefabBullet", &WallGun::prefabBullet)
        .Field("prefabBulletCreateEffect", &WallGun::prefabBulletCreateEffect)
        .Field("gun", &WallGun::gun)
        .Field("gunHead", &WallGun::gunHead)
        .Field("bulletSpeed", &WallGun::bulletSpeed)
        .Field("repeatTime", &WallGun::repeatTime)
        .Field("bulletDirection", &WallGun::bulletDirection);
}

// The values are read afresh for each shot, so this may be called before or after Start; a wait
// already running keeps its old length.
void WallGun::SetWallGun(Directions direction, float speed, float repeat) {
    bulletDirection = direction;
    bulletSpeed = speed;
    repeatTime = repeat;
}

void WallGun::Start() {
    StartRoutine(Shot());
}

engine::Routine WallGun::Shot() {
    for (;;) {
        if (!GunShot()) co_return;
        engine::Camera* cam = engine::Camera::main();
        // Visibility is judged at the gun's own position, not the muzzle. With no main camera the
        // gun still fires, just without a flash.
        if (cam && cam->IsVisible(transform().position())) CreateBulletCreateEffect();
        // A zero repeat time still fires once a frame rather than without end inside one.
        if (repeatTime > 0)
            co_await engine::Seconds(repeatTime);
        else
            co_await engine::NextFrame();
    }
}

bool WallGun::GunShot() {
    const engine::Template* templ = prefabBullet ? &prefabBullet.Get() : nullptr;
    // Covers both a gun with no template set and one whose template turns out empty, before
    // anything is created.
    if (!templ || !*templ) {
        engine::Log::Warning("Wall gun \"{}\" has no bullet template \"{}\"; it stays silent",
                             gameObject().name, prefabBullet.path);
        return false;
    }
    engine::GameObject* go = engine::Instantiate(*templ, MuzzlePosition(), engine::math::kIdentity);
    Bullet* bullet = go ? go->GetComponent<Bullet>() : nullptr;
    if (!bullet) {
        engine::Log::Warning("Wall gun \"{}\": \"{}\" carries no Bullet; it stays silent", gameObject().name,
                             prefabBullet.path);
        // The object was already created to look for its Bullet, so it must be removed or it would
        // stay at the muzzle.
        if (go) engine::Destroy(go);
        return false;
    }
    bullet->Shot(bulletDirection == Directions::RIGHT ? Vector3(1, 0, 0) : Vector3(-1, 0, 0), nullptr,
                 bulletSpeed);
    go->transform().SetParent(&transform());
    return true;
}

void WallGun::CreateBulletCreateEffect() {
    if (!prefabBulletCreateEffect) return;
    engine::GameObject* effect =
        engine::Instantiate(prefabBulletCreateEffect.Get(), MuzzlePosition(), engine::math::kIdentity);
    if (!effect) return;
    // The flash template points left; a gun firing right turns it round.
    if (bulletDirection == Directions::RIGHT)
        effect->transform().SetRotation(engine::math::FromToRotation(engine::math::kRight, {-1, 0, 0}));
    // The flash outlives the default repeat time of 0.5 s, so about two flashes can exist at once.
    engine::Destroy(effect, FLASH_LIFETIME);
}

// Bullets and flashes both take their place from here, which keeps them together; a gun without a
// head uses its own position.
Vector3 WallGun::MuzzlePosition() const {
    return gunHead ? gunHead->transform().position() : transform().position();
}

} // namespace Game
