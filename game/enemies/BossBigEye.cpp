/*
 * Makes one attack by creating a missile at the boss's position and arming it with a random speed
 * and turn rate against the current player. The result goes back to the attack loop in Boss, which
 * ends for good on false until the boss is resumed.
 */
#include "game/enemies/BossBigEye.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/core/RND.h"
#include "game/enemies/BulletMissile.h"

namespace Game {

void BossBigEye::Describe(engine::TypeBuilder<BossBigEye>& b) {
    DescribeBoss(b);
    b.Field("prefabBulletMissile", &BossBigEye::prefabBulletMissile)
        .Field("bulletMoveSpeedMin", &BossBigEye::bulletMoveSpeedMin)
        .Field("bulletMoveSpeedMax", &BossBigEye::bulletMoveSpeedMax)
        .Field("bulletRotateSpeedMin", &BossBigEye::bulletRotateSpeedMin)
        .Field("bulletRotateSpeedMax", &BossBigEye::bulletRotateSpeedMax);
}

bool BossBigEye::CreateBullet() {
    engine::GameObject* shot =
        engine::Instantiate(prefabBulletMissile.Get(), transform().position(), engine::math::kIdentity);
    // A failed instantiation and a template without the component both end up as null here.
    auto* missile = shot ? shot->GetComponent<BulletMissile>() : nullptr;
    if (!missile) {
        engine::Log::Warning("\"{}\": missile template \"{}\" has no BulletMissile", gameObject().name,
                             prefabBulletMissile.path);
        // Removes the unusable instance, so a failed attack leaves no stray object behind.
        if (shot) engine::Destroy(shot);
        return false;
    }
    float speed = RND::GetFloat(bulletMoveSpeedMin, bulletMoveSpeedMax);
    float turn = RND::GetFloat(bulletRotateSpeedMin, bulletRotateSpeedMax);
    // Until this call the missile has zero speed and does not steer.
    missile->SetBullet(norix.get(), speed, turn);
    return true;
}

} // namespace Game
