/*
 * Drops spears at a fixed interval onto a point found once. Start looks for the ground below and,
 * if there is some and the speed is positive, starts Shot, which calls CreateSpear until one
 * attempt fails.
 */
#include "game/enemies/SpearGun.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "game/enemies/BulletSpearGun.h"

namespace Game {

void SpearGun::Describe(engine::TypeBuilder<SpearGun>& b) {
    b.Field("prefabBulletSpearGun", &SpearGun::prefabBulletSpearGun)
        .Field("delay", &SpearGun::delay)
        .Field("duration", &SpearGun::duration)
        .Field("bulletSpeed", &SpearGun::bulletSpeed)
        .Field("layerGround", &SpearGun::layerGround);
}

void SpearGun::SetSpearGun(float spearDuration, float speed, float startDelay) {
    duration = spearDuration;
    bulletSpeed = speed;
    delay = startDelay;
}

void SpearGun::Start() {
    engine::RaycastHit hit;
    // Without ground within reach there is no landing point, so the gun never starts.
    if (!engine::Physics::Raycast(transform().position(), {0, -1, 0}, hit, GROUND_SEARCH_DISTANCE,
                                  layerGround))
        return;
    // A spear that cannot fall would hang in the air for ever, and the next ones with it.
    if (bulletSpeed <= 0) {
        engine::Log::Warning("Spear gun \"{}\" has a drop speed of {}; it stays silent", gameObject().name,
                             bulletSpeed);
        return;
    }
    // Every spear gets this same landing point, while its starting position is read anew from the
    // gun.
    bulletTargetPos = hit.point;
    StartRoutine(Shot());
}

engine::Routine SpearGun::Shot() {
    co_await engine::Seconds(delay);
    for (;;) {
        // A failed attempt ends the routine, so the warning is not repeated at every interval.
        if (!CreateSpear()) co_return;
        // With a delay of 1 and a duration of 2, spears drop at about 1, 3 and 5 s. A duration of
        // zero or less still waits one frame, as a loop that never waits would hang the game.
        if (duration > 0)
            co_await engine::Seconds(duration);
        else
            co_await engine::NextFrame();
    }
}

bool SpearGun::CreateSpear() {
    const engine::Template* templ = prefabBulletSpearGun ? &prefabBulletSpearGun.Get() : nullptr;
    engine::GameObject* go =
        templ && *templ ? engine::Instantiate(*templ, transform().position(), engine::math::kIdentity)
                        : nullptr;
    auto* spear = go ? go->GetComponent<BulletSpearGun>() : nullptr;
    if (!spear) {
        engine::Log::Warning(
            "Spear gun \"{}\" has no spear template carrying a BulletSpearGun (\"{}\"); it stays "
            "silent",
            gameObject().name, prefabBulletSpearGun.path);
        // A clone without the component has nothing to receive its target, so it is removed.
        if (go) engine::Destroy(go);
        return false;
    }
    spear->SetBullet(bulletTargetPos, bulletSpeed);
    return true;
}

} // namespace Game
