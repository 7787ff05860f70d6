// Moves the camera rig after its target with a smooth lag, applies the user's height offset and drags
// the dark-area overlay along with the player in dark levels.
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/GameConstants.h"
#include "game/core/Singleton.h"

namespace CameraControl {

class CameraTracker : public Game::Singleton<CameraTracker> {
  public:
    engine::Ref<engine::GameObject> darkArea; // inactive unless the level asks for it
    float cameraDepth = -10;
    float speed = Constants::GameConstants::CAMERA_TRACKING_SPEED; // follow rate per second
    float height = 2.2f;                                           // how far above the target the rig looks
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> target;
    float heightOffset = 0; // the user's setting, -1.5 ... 1.5
    bool isDarkAreaEnabled = false;

    static void Describe(engine::TypeBuilder<CameraTracker>& b);

    void Awake() override;
    void Start() override;

    void SetTarget(engine::GameObject& targetObject);
    // Adds a tracking routine; one already running keeps running (both then step each frame).
    void StartTracking(float startDelay = 0);
    void StopTracking();
    void SetHeightOffset(float value);
    void SetDarkArea();
    void SetStartPosition();

  private:
    engine::Routine Tracking(float startDelay);
    engine::Vector3 Goal(const engine::Vector3& targetPosition) const;
};

} // namespace CameraControl
