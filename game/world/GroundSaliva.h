// Ground with saliva mouths; entry i of the arrays is the set-up of mouth i. Authoring ranges (Min/Max,
// Count) are kept for regenerating the level; nothing reads them at run time.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/Platform.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class GroundSaliva : public Platform {
  public:
    engine::TemplateRef prefabSaliva;
    int salivaCount = 0;
    engine::Ref<engine::GameObject> parentSaliva;
    std::vector<engine::Ref<engine::GameObject>> salivas; // the placed mouths
    std::vector<float> bulletForces{20, 20, 20, 20};
    std::vector<float> upForces{20, 20, 20, 20};
    std::vector<float> waitTimes{2, 2, 2, 2}; // seconds
    std::vector<float> delays{0, 0, 0, 0};    // seconds
    float bulletForceMin = 5.0f;
    float bulletForceMax = 40.0f;
    float upForceMin = 5.0f;
    float upForceMax = 40.0f;
    float waitTimeMin = 0.5f;
    float waitTimeMax = 3.0f;
    float delayMax = 3.0f; // upper bound of a start delay; the lower bound is 0

    static void Describe(engine::TypeBuilder<GroundSaliva>& b);
};

} // namespace Game
