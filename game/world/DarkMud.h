// A pool of dark mud: a box collider sized to the mud, its own looping sound and particle emitters among
// its children. The mud has no contact logic of its own; a touch hazard on the mud object makes it deadly.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DarkMud : public engine::Behaviour {
  public:
    static constexpr const char* AUTHORED_EMITTER = "Mud Parts"; // keeps its shape and rate at any width
    static constexpr float EMITTER_HEIGHT = 5;                   // world units the bubbles spread over
    static constexpr float PARTICLES_PER_UNIT = 3;               // per second, per unit of width

    float mudWidth = 1;                        // world units
    engine::Ref<engine::GameObject> mudVolume; // the visible mud, scaled along x to the width

    static void Describe(engine::TypeBuilder<DarkMud>& b);

    void Start() override;

    void SetMudSound();
    void SetMudWidth(float width);
    void ChangeMudWidth();
};

} // namespace Game
