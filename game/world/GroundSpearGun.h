// Ground with spear guns; entry i of the arrays is the set-up of gun i, heights above the ground. Authoring
// ranges (Min/Max, Count) are kept for regenerating the level; nothing reads them at run time.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/Platform.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class GroundSpearGun : public Platform {
  public:
    engine::TemplateRef prefabSpearGun;
    int spearGunCount = 0;
    engine::Ref<engine::GameObject> parentSpearGun;
    std::vector<engine::Ref<engine::GameObject>> spearGuns; // the placed guns
    std::vector<int> heights{4, 4, 4};
    std::vector<float> delays{0, 0, 0};             // seconds
    std::vector<float> durations{0.5f, 0.5f, 0.5f}; // seconds
    std::vector<float> bulletSpeeds{10, 10, 10};
    float spearGunDurationMin = 0.5f;
    float spearGunDurationMax = 3.0f;
    float spearGunBulletSpeedMin = 5.0f;
    float spearGunBulletSpeedMax = 30.0f;
    int createHeightMin = 3;
    int createHeightMax = 8;
    float spearGunDelayMax = 3.0f; // upper bound of a start delay; the lower bound is 0

    static void Describe(engine::TypeBuilder<GroundSpearGun>& b);
};

} // namespace Game
