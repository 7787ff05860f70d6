// A gun in a wall: fires a bullet straight along x every repeatTime seconds, the first on its first frame,
// for as long as it exists, with a muzzle flash when the player can see it. Its bullets are its children.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Directions.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class WallGun : public engine::Behaviour {
  public:
    static constexpr float FLASH_LIFETIME = 1; // seconds

    engine::TemplateRef prefabBullet; // carries a Bullet
    engine::TemplateRef prefabBulletCreateEffect;
    engine::Ref<engine::GameObject> gun;
    engine::Ref<engine::GameObject> gunHead; // the muzzle: bullets and flashes appear here
    float bulletSpeed = 5;                   // units per second
    float repeatTime = 0.5f;                 // seconds between shots
    Constants::Directions bulletDirection = Constants::Directions::LEFT; // RIGHT: +x, anything else: -x

    static void Describe(engine::TypeBuilder<WallGun>& b);

    // For level building: the values normally come from the level object.
    void SetWallGun(Constants::Directions direction, float speed, float repeat);
    void Start() override;

    // One bullet from the muzzle; false when the gun has nothing it can fire.
    bool GunShot();
    void CreateBulletCreateEffect();

  private:
    engine::Routine Shot();
    engine::Vector3 MuzzlePosition() const;
};

} // namespace Game
