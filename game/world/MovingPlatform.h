// A ground-level platform sliding back and forth without pause across a range centred on its start, so
// that its ends stop at the range's ends. The pool tiles create it over their pools and set its range and
// speed. Carries riders (RiderPlatform).
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/RiderPlatform.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
} // namespace engine

namespace Game {

class MovingPlatform : public RiderPlatform {
  public:
    engine::Ref<engine::GameObject> pointR; // travel-end markers: placed, read and destroyed at set-up
    engine::Ref<engine::GameObject> pointL;
    engine::Ref<engine::GameObject> body; // the visible platform; its local x scale is its length
    float speed = 5;                      // units per second
    float movingDistance = 0;             // width of the travel range, centred on the start position
    engine::Ref<engine::BoxCollider> bcTrigger;
    engine::Ref<engine::BoxCollider> bcBody;
    engine::Vector3 targetPosA{0, 0, 0}; // right turning point
    engine::Vector3 targetPosB{0, 0, 0}; // left turning point
    engine::Vector3 currentTarget{0, 0, 0};

    static void Describe(engine::TypeBuilder<MovingPlatform>& b);

    void Start() override;

    // The distance counts only before the first frame, when the turning points are computed.
    void SetPlatform(float distance, float newSpeed);
    void SetTargetPositions();
    engine::Routine Move();
};

} // namespace Game
