// A spear from a spear gun: it slides one unit out of the gun at 5 units/s, waits 0.5 s, then drops at its
// speed onto its landing point, shakes the camera when seen and leaves debris there. It has no contact
// logic of its own: its template carries a deadly touch volume.
#pragma once
#include "engine/core/MathTypes.h"
#include "game/enemies/Bullet.h"

namespace Game {

class BulletSpearGun : public Bullet {
  public:
    static constexpr float EMERGE_SPEED = 5;    // units per second
    static constexpr float EMERGE_DEPTH = 1;    // units below the gun
    static constexpr float THROW_DELAY = 0.5f;  // seconds out of the gun before the drop
    static constexpr float DEBRIS_LIFETIME = 3; // seconds
    static constexpr float SHAKE_POWER = 0.25f, SHAKE_DURATION = 0.15f;

    engine::AudioClipRef clipThrow;   // as the spear drops
    engine::AudioClipRef clipDestroy; // as it lands

    engine::Vector3 targetPos{0, 0, 0};
    float speed = 0; // units per second of the drop

    BulletSpearGun() { isCreateAnimation = false; }

    static void Describe(engine::TypeBuilder<BulletSpearGun>& b);

    void SetBullet(const engine::Vector3& bulletTargetPos, float bulletSpeed);
    void OnCollisionEnter(const engine::Collision&) override {}

  protected:
    float LifeTime() const override { return 0; }

  private:
    engine::Routine Drop();
    // One step at `rate` units per second; true once the spear stands on `target`.
    bool StepTowards(const engine::Vector3& target, float rate);
    void CreateGroundDestroyEffect();
};

} // namespace Game
