// Changes the camera's orthographic size, at once (pause panel) or smoothly (player creation).
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace CameraControl {

class CameraZoom : public Game::Singleton<CameraZoom> {
  public:
    float cameraZoomCurrent = 0; // last size set at once
    engine::Ref<engine::Camera> cam;

    static void Describe(engine::TypeBuilder<CameraZoom>& b);

    void Awake() override;

    void SetCameraZoom(float zoomValue);
    // After startDelay seconds, moves the size to targetSize at `speed` units per second; then shows
    // the movement buttons if asked. Several of these may run at once, each towards its own target.
    void SetCameraSize(float targetSize, float speed, float startDelay, bool isShowPanelButtons);

  private:
    engine::Routine ChangeCameraSize(float targetSize, float speed, float startDelay,
                                     bool isShowPanelButtons);
};

} // namespace CameraControl
