// A homing missile: flies along its own up axis and turns that axis towards the player each frame by
// t = clamp(frame time x rotateSpeed, 0, 1) of the way; it holds its heading, glowing in its normal
// colour, while the player hides. It explodes on the first contact, when the player is gone, or after
// 15 s.
#pragma once
#include "engine/core/MathTypes.h"
#include "game/enemies/Bullet.h"

namespace engine {
class MeshRenderer;
}

namespace Game {

class CornerHideControl;
class Norix;

class BulletMissile : public Bullet {
  public:
    static constexpr float MISSILE_LIFE_TIME = 15;
    static constexpr float SHAKE_POWER = 0.4f, SHAKE_DURATION = 0.1f;
    engine::AudioClipRef clipBulletMissileDestroy; // the explosion

    engine::Ref<engine::MeshRenderer> mrInside; // its material colour shows the state
    engine::Color colorAttack{1, 0.2f, 0.1f, 1};
    engine::Color colorNormal{0.4f, 0.8f, 1, 1};
    engine::Ref<Norix> norix;
    engine::Ref<CornerHideControl> cornerHideControl;
    float moveSpeed = 0;   // units per second
    float rotateSpeed = 0; // per second, see the law above
    bool isMove = false;

    BulletMissile() { isCreateAnimation = false; }

    static void Describe(engine::TypeBuilder<BulletMissile>& b);

    void SetBullet(Norix* target, float speed, float turnRate);
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Explodes: effect along effectDirection, a shake when visible, and the missile is gone.
    void DestroyBullet(const engine::Vector3& effectDirection);

  protected:
    float LifeTime() const override { return MISSILE_LIFE_TIME; }
    void EndOfLife() override { DestroyBullet({0, 1, 0}); }

  private:
    engine::Routine Steer();
    void SetInsideColor(const engine::Color& color);
    bool isExploded_ = false;
};

} // namespace Game
