// The front-end logo cube's intro. Before the first frame it grows the cube from nothing; a
// rolling and a sliding intro are there for scenes that start them.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace engine {
class TrailRenderer;
}

namespace CameraControl {

class LogoAnimation : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> rotator;  // pivot of the rolling intro
    engine::Ref<engine::GameObject> logoCube; // the cube it rolls
    int rotateCount = 10;                     // quarter rolls; also sets the sliding start distance
    float rotateSpeed = 2;                    // degrees per second of each quarter roll
    float moveSpeed = 100;                    // units per second of the sliding intro
    float scaleSpeed = 20;                    // scale units per second of the growing intro
    float startDelay = 0.5f;                  // seconds before an intro begins
    engine::Ref<engine::TrailRenderer> trail;

    static void Describe(engine::TypeBuilder<LogoAnimation>& b);

    void Awake() override;
    void Start() override;

    // Rolls in from the left over its lower right edge, a quarter turn at a time.
    engine::Routine Animate();
    // Grows from nothing to full size.
    engine::Routine Animate3();
    // Slides in from the left with its trail on.
    engine::Routine Animate2();

    void StartRolling() { StartRoutine(Animate()); }
    void StartSliding() { StartRoutine(Animate2()); }
};

} // namespace CameraControl
