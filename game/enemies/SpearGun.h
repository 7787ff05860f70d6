// A gun hanging over the ground: after `delay` seconds it drops a spear every `duration` seconds onto the
// ground straight below it (found once, within 100 units on layerGround). With no ground there it never
// fires.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class SpearGun : public engine::Behaviour {
  public:
    static constexpr float GROUND_SEARCH_DISTANCE = 100;

    engine::TemplateRef prefabBulletSpearGun; // carries a BulletSpearGun
    float delay = 0;                          // seconds before the first spear
    float duration = 2;                       // seconds between spears
    float bulletSpeed = 10;                   // units per second of a spear's drop
    engine::LayerMask layerGround;
    engine::Vector3 bulletTargetPos{0, 0, 0};

    static void Describe(engine::TypeBuilder<SpearGun>& b);

    // For level building: the values normally come from the level object.
    void SetSpearGun(float spearDuration, float speed, float startDelay);
    void Start() override;
    // One spear; false when the gun has nothing it can drop.
    bool CreateSpear();

  private:
    engine::Routine Shot();
};

} // namespace Game
