// A weight on a stick that swings from a pivot, or turns full circles, after a designer-drawn curve:
// the pivot's angle about the depth axis is limitAngle times the curve's value, the curve repeating
// past its last key. Takes no part in a continue. The killing contact comes from the head's touch hazard.
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/traps/PendulumType.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DeathPendulum : public engine::Behaviour {
  public:
    static constexpr float LOOP_SPEED_DIVIDER = 10; // curve units per second = speed / this
    static constexpr float ROTATE_SPEED_DIVIDER = 5;

    engine::Ref<engine::GameObject> center; // the pivot
    engine::Ref<engine::GameObject> stick;
    engine::Ref<engine::GameObject> head;
    float speed = 1.5f;
    float limitAngle = 75; // degrees at a curve value of 1
    float delay = 0;       // seconds before moving
    float stickLenght = 4; // world units
    engine::AnimationCurve curveLoop;
    engine::AnimationCurve curveRotateClockwise;
    engine::AnimationCurve curveRotateCounterClockwise;
    PendulumType pendulumType = PendulumType::LOOP;

    static void Describe(engine::TypeBuilder<DeathPendulum>& b);

    void Start() override;

    void SetStickMaterial();
    void SetPendulum();
    engine::Routine Move();
    // Lays the stick and the head out for stickLenght; for level building.
    void SetLenght();

    float Angle() const { return angle; }
    // The curve's value with its keyed range repeated for ever on both sides.
    static float EvaluateLooped(const engine::AnimationCurve& curve, float time);

  private:
    float angle = 0;
    float elapsedTime = 0;
    const engine::AnimationCurve* curve = nullptr;
    float speedMultipler = LOOP_SPEED_DIVIDER;
};

} // namespace Game
