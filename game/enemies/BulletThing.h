// The watcher's shot: flies straight at once for at most 5 s with its flight sound, kills and explodes
// what it hits, and leaves a burst and its impact sound where it ended whether the player sees it or not.
#pragma once
#include "game/enemies/Bullet.h"

namespace Game {

class BulletThing : public Bullet {
  public:
    static constexpr float THING_LIFE_TIME = 5;

    engine::Vector2 createPos{0, 0}; // kept with the content; nothing reads them
    engine::Vector2 destroyPos{0, 0};

    BulletThing() {
        isCreateAnimation = false;
        impactVolume = 1;
        impactPitch = 1;
    }

    static void Describe(engine::TypeBuilder<BulletThing>& b);

    void Shot(const engine::Vector3& dir, float bulletSpeed) { Bullet::Shot(dir, nullptr, bulletSpeed); }
    void OnCollisionEnter(const engine::Collision& collision) override;

  protected:
    float LifeTime() const override { return THING_LIFE_TIME; }
};

} // namespace Game
