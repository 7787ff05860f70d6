// A cube that flies straight at once (no growth, no sound) and bursts on what it hits, except that it
// passes on after touching the player's own volumes; it also makes explodable things explode.
#pragma once
#include "game/enemies/Bullet.h"

namespace Game {

class BulletCube : public Bullet {
  public:
    static constexpr float CUBE_EFFECT_LIFETIME = 0.2f;

    BulletCube() { isCreateAnimation = false; }

    static void Describe(engine::TypeBuilder<BulletCube>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    void Hit(engine::GameObject& target);
};

} // namespace Game
