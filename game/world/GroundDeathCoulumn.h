// Ground with death columns; entry i of the arrays is the set-up of column i. Authoring ranges (Min/Max,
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

class GroundDeathCoulumn : public Platform {
  public:
    engine::TemplateRef prefabDeathCoulumn;
    int deathCoulumnCount = 0;
    engine::Ref<engine::GameObject> parentDeathCoulumns;
    std::vector<engine::Ref<engine::GameObject>> deathCoulumns; // the placed columns
    std::vector<int> heights{4, 4, 4};
    std::vector<int> lenghts{1, 1, 1};
    std::vector<float> waitTimes{1, 1, 1}; // seconds
    std::vector<float> deathSpeeds{50, 50, 50};
    std::vector<float> backSpeeds{100, 100, 100};
    int createHeightMin = 4;
    int createHeightMax = 7;
    int lenghtMin = 1;
    int lenghtMax = 4;
    float waitTimeMin = 0.6f;
    float waitTimeMax = 2.0f;
    float deathSpeedMin = 50.0f;
    float deathSpeedMax = 170.0f;
    float backSpeedMin = 100.0f;
    float backSpeedMax = 160.0f;

    static void Describe(engine::TypeBuilder<GroundDeathCoulumn>& b);
};

} // namespace Game
