// Ground with a pit of dark mud in its middle: an entry part, the mud over its bed and an exit part.
// Before the first frame it sizes its mud and, by its DarkMudType, gathers its one-touch platforms,
// creates a moving platform across the whole pit, or starts its on-off platforms on their own timetables.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/DarkMudType.h"
#include "game/world/PoolGround.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DarkMud;

class GroundDarkMud : public PoolGround {
  public:
    static constexpr float MUD_DEPTH = 1; // world units from the tile's top down to the bed

    engine::TemplateRef prefabOnOffPlatform;
    engine::Ref<DarkMud> darkMud;
    DarkMudType darkMudType = DarkMudType::NONE;
    int onOffPlatformCount = 0;
    int onOffPlatformDistanceMin = 2;
    int onOffPlatformDistanceMax = 5;
    // Entry i is for the i-th on-off platform under the tile, in hierarchy order; seconds.
    std::vector<float> onDuration{1, 1, 1};
    std::vector<float> offDuration{1, 1, 1};
    std::vector<float> delays{0, 0, 0};

    GroundDarkMud() : PoolGround({2, 2, 4, 2, 4, 5, 11}) {}

    static void Describe(engine::TypeBuilder<GroundDarkMud>& b);

    void Start() override;

    void SetMud();
    void CreateTypeObjects();
    // A platform without its entry in all three timetables is left on its own timing, with an error.
    void SetOnOffPlatforms();
};

} // namespace Game
