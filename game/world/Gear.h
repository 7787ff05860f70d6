// A prop that travels to and fro between two markers, pausing at each end; it starts after `delay`
// towards an end picked at random, so two gears with the same settings need not move in step.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Gear : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::GameObject> pointA; // the ends, read afresh at every turn
    engine::Ref<engine::GameObject> pointB;
    float moveSpeed = 5;         // world units per second
    float waitTimeAtMoveEnd = 0; // seconds
    float delay = 0;             // seconds before the first move

    static void Describe(engine::TypeBuilder<Gear>& b);

    void Start() override;
    engine::Routine Move();
};

} // namespace Game
