// Places the cave trap it sits beside in a level: before the first frame it hands the trap its width,
// tier, lock-on-passing and parent-ground index, then sets it up. Those are not stored with the trap.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class CaveTrapPlacer : public engine::Behaviour {
  public:
    int lenght = 2;        // world units across
    int caveTrapIndex = 0; // higher tiers strike more often
    bool isLockTrapWhenPass = false;
    int parentGroundCreateIndex = 0;

    static void Describe(engine::TypeBuilder<CaveTrapPlacer>& b);

    void Start() override;
};

} // namespace Game
