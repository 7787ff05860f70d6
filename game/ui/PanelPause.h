// The pause menu of the game scene: camera size and height sliders (applied live and saved on every
// change), restart and home. Resuming goes through the top bar's pause toggle.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/GameConstants.h"
#include "game/core/SceneInstance.h"

namespace engine {
class Animator;
class Slider;
} // namespace engine

namespace UIs {

class PanelPause : public engine::Behaviour, public Game::SceneInstance<PanelPause> {
  public:
    static constexpr float PHYSICS_STEP = 0.02f; // seconds, restored when leaving the scene

    engine::Ref<engine::Slider> sliderCameraZoom;         // 0..1 over the camera sizes
    engine::Ref<engine::Slider> sliderCameraHeightOffset; // 0..1 over the height offsets
    engine::Ref<engine::Animator> anim;                   // "IsShow"
    float cameraZoomMin = Constants::GameConstants::CAMERA_ZOOM_MIN;
    float cameraZoomMax = Constants::GameConstants::CAMERA_ZOOM_MAX;
    float cameraZoomCurrent = 0;
    float cameraHeightOffsetMin = Constants::GameConstants::CAMERA_HEIGHT_OFFSET_MIN;
    float cameraHeightOffsetMax = Constants::GameConstants::CAMERA_HEIGHT_OFFSET_MAX;
    float cameraHeightOffsetCurrent = 0;

    static void Describe(engine::TypeBuilder<PanelPause>& b);

    void Awake() override;
    void Start() override;

    void SetZoomSlider();
    void SetHeightOffsetSlider();
    void ZoomCamera();
    void CameraHeightOffset();
    void ShowHide(bool isShow);
    void RestartGame();
    void BackToHome();

  private:
    static void LeaveScene(int sceneIndex);
};

} // namespace UIs
