// The saliva creature's gob: thrown straight up by an impulse and pushed by a constant force each physics
// step until it touches something. A touch kills what is killable, splashes and tells the creature to
// start over; the mouth catching the gob ends it without a splash. Its trail outlives it by a second.
#pragma once
#include "engine/core/MathTypes.h"
#include "game/enemies/Bullet.h"

namespace Game {

class ISaliva;

class BulletSaliva : public Bullet {
  public:
    static constexpr float TRAIL_LIFETIME = 1;

    engine::Ref<engine::GameObject> bulletTrail;
    engine::Ref<ISaliva> salivaParent;
    engine::Vector3 constantForce{0, 0, 0};
    bool IsCreateBulletDestroyEffect = true;

    BulletSaliva() { isCreateAnimation = false; }

    static void Describe(engine::TypeBuilder<BulletSaliva>& b);

    void SetBullet(ISaliva* saliva, float bulletForce, float upForce);
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Lets the trail go, to fade for a second, and removes the gob.
    void DestroyBullet();

  protected:
    float LifeTime() const override { return 0; }
    void ClearInFlight() override;
};

} // namespace Game
