// Jolts the camera inside its rig for a moment; tracking moves the rig, so the two never fight.
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace CameraControl {

class CameraShake : public Game::Singleton<CameraShake> {
  public:
    engine::Ref<engine::Camera> cam;

    void Awake() override;

    // Replaces a running shake. power: world units of the largest offset; duration: seconds.
    void CreateShake(float power, float duration, bool isResetPosition);

  private:
    engine::Routine Shake(float power, float duration, bool isResetPosition);
    engine::RoutineHandle shake_;
};

} // namespace CameraControl
