// A ball that flies straight at once (no growth) and breaks what it hits: it kills the killable and
// destructs the destructable, with its impact sound and a small shake when the player can see it, and a
// burst.
#pragma once
#include "game/enemies/Bullet.h"

namespace Game {

class BulletPowerBall : public Bullet {
  public:
    static constexpr float BALL_EFFECT_LIFETIME = 0.2f;
    static constexpr float SHAKE_POWER = 0.1f, SHAKE_DURATION = 0.1f;

    BulletPowerBall() {
        isCreateAnimation = false;
        impactVolume = 1;
        impactPitch = 1;
    }

    static void Describe(engine::TypeBuilder<BulletPowerBall>& b);

    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace Game
