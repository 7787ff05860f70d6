// A floating platform travelling between two markers, sideways or up and down, pausing at each end;
// a MovingPlatformAirStop halts it for good. Its position is its left end and it is 3 units long, so on a
// sideways run it stops with its right end at the right-hand marker. Carries riders (RiderPlatform).
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/RiderPlatform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class MovingPlatformAir : public RiderPlatform {
  public:
    static constexpr float LENGTH = 3; // world units, from the platform's position to the right

    engine::Ref<engine::GameObject> pointA;
    engine::Ref<engine::GameObject> pointB;
    bool isVertical = false;
    float speed = 3;    // units per second
    float waitTime = 0; // seconds of pause at each end
    float delay = 0;    // seconds before the first move
    engine::Vector3 targetPosA{0, 0, 0};
    engine::Vector3 targetPosB{0, 0, 0};
    engine::Vector3 currentTarget{0, 0, 0};

    static void Describe(engine::TypeBuilder<MovingPlatformAir>& b);

    void Start() override;

    void SetTargetPositions();
    engine::Routine Move();
};

} // namespace Game
