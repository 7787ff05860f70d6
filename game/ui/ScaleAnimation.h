// Grows and shrinks its object between two uniform scales: after a delay it starts at scaleMin,
// grows to scaleMax and, when looping, swings back and forth; `speed` is seconds per swing.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

namespace UIs {

class ScaleAnimation : public engine::Behaviour {
  public:
    float scaleMin = 1;
    float scaleMax = 1;
    float delay = 0; // seconds
    float speed = 1; // seconds from one end to the other
    bool isLoop = false;

    static void Describe(engine::TypeBuilder<ScaleAnimation>& b);

    void SetAnimate(float scaleMin, float scaleMax, float delay, float duration, bool isLoop = false);

  private:
    engine::Routine Animate();
    engine::RoutineHandle animate_;
};

} // namespace UIs
