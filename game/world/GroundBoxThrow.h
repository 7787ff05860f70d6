// Ground with box throwers; entry i of the arrays is the set-up of thrower i. Authoring ranges (Min/Max,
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

class GroundBoxThrow : public Platform {
  public:
    engine::TemplateRef prefabBoxThrow;
    int boxThrowCount = 0;
    engine::Ref<engine::GameObject> parentBoxThrows;
    std::vector<engine::Ref<engine::GameObject>> boxThrows; // the placed throwers
    std::vector<int> heights{4, 4, 4};
    std::vector<float> durations{0.5f, 0.5f, 0.5f}; // seconds
    std::vector<float> speeds{100, 100, 100};
    float boxThrowDurationMin = 0.5f;
    float boxThrowDurationMax = 1.25f;
    float boxThrowSpeedMin = 100.0f;
    float boxThrowSpeedMax = 180.0f;
    int createHeightMin = 4;
    int createHeightMax = 7;

    static void Describe(engine::TypeBuilder<GroundBoxThrow>& b);
};

} // namespace Game
