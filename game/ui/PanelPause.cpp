/*
 * Reads the saved camera zoom and height in Start, puts them on two sliders as positions from 0 to
 * 1, and sends each later slider change both to the saved settings and to the live camera.
 * ShowHide switches the menu animation and the player's swipe input together, but leaves the time
 * scale alone. Restart and home both leave through LeaveScene, which resets the time values before
 * it loads.
 */
#include "game/ui/PanelPause.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/camera/CameraTracker.h"
#include "game/camera/CameraZoom.h"
#include "game/core/Scenes.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/player/Norix.h"
#include "game/player/NorixCounter.h"
#include "game/ui/SettingSlider.h"

namespace UIs {

namespace {
// The live player, if there is one.
Game::Norix* LivePlayer() {
    // Without a creator, or when its NorixDark() does not cast to a Norix, the scene is searched
    // instead. The result can still be null.
    if (Game::LevelCreator* creator = Game::LevelCreator::Instance())
        if (auto* norix = dynamic_cast<Game::Norix*>(creator->NorixDark())) return norix;
    return engine::FindObjectOfType<Game::Norix>();
}
} // namespace

void PanelPause::Describe(engine::TypeBuilder<PanelPause>& b) {
    b.Field("sliderCameraZoom", &PanelPause::sliderCameraZoom)
        .Field("sliderCameraHeightOffset", &PanelPause::sliderCameraHeightOffset)
        .Op("ZoomCamera", &PanelPause::ZoomCamera)
        .Op("CameraHeightOffset", &PanelPause::CameraHeightOffset)
        .Op("ShowHide", &PanelPause::ShowHide)
        .Op("RestartGame", &PanelPause::RestartGame)
        .Op("BackToHome", &PanelPause::BackToHome);
}

void PanelPause::Awake() {
    if (!RegisterInstance(*this)) return;
    anim = GetComponent<engine::Animator>();
}

void PanelPause::Start() {
    auto* settings = Tarn::DefaultDataControl::Instance();
    cameraZoomCurrent = settings->CameraZoom();
    cameraHeightOffsetCurrent = settings->CameraHeightOffset();
    SetZoomSlider();
    SetHeightOffsetSlider();
}

void PanelPause::SetZoomSlider() {
    if (!sliderCameraZoom) return;
    // Set without notifying, because showing the saved value is no change by the player and must
    // not save it again.
    sliderCameraZoom->SetValueWithoutNotify(
        SettingSlider::ToSlider(cameraZoomCurrent, cameraZoomMin, cameraZoomMax));
    // The listener captures a Ref and tests it before the call, where a bare this could dangle if
    // the slider outlived the panel.
    engine::Ref<PanelPause> self = this;
    sliderCameraZoom->onValueChanged.AddListener([self](float) {
        if (self) self->ZoomCamera();
    });
}

void PanelPause::SetHeightOffsetSlider() {
    if (!sliderCameraHeightOffset) return;
    sliderCameraHeightOffset->SetValueWithoutNotify(
        SettingSlider::ToSlider(cameraHeightOffsetCurrent, cameraHeightOffsetMin, cameraHeightOffsetMax));
    engine::Ref<PanelPause> self = this;
    sliderCameraHeightOffset->onValueChanged.AddListener([self](float) {
        if (self) self->CameraHeightOffset();
    });
}

void PanelPause::ZoomCamera() {
    // The value is taken from the slider itself; the listener drops the position it was given.
    float value = SettingSlider::FromSlider(sliderCameraZoom, cameraZoomMin, cameraZoomMax);
    Tarn::DefaultDataControl::Instance()->SetCameraZoom(value);
    CameraControl::CameraZoom::Instance()->SetCameraZoom(value);
}

void PanelPause::CameraHeightOffset() {
    float value =
        SettingSlider::FromSlider(sliderCameraHeightOffset, cameraHeightOffsetMin, cameraHeightOffsetMax);
    Tarn::DefaultDataControl::Instance()->SetCameraHeightOffset(value);
    CameraControl::CameraTracker::Instance()->SetHeightOffset(value);
}

void PanelPause::ShowHide(bool isShow) {
    if (anim) anim->SetBool("IsShow", isShow);
    Game::Norix* norix = LivePlayer();
    // Without a player the animation has still switched, and just the swipe and counter steps are
    // skipped.
    if (!norix) return;
    if (isShow)
        norix->SwipeDisable();
    else
        norix->SetSwipeControl();
    if (auto* counter = norix->GetComponentInChildren<Game::NorixCounter>()) counter->IsPause = isShow;
}

void PanelPause::RestartGame() {
    // Set before the load so that PanelLevelStart treats this restart as a fresh start and lets
    // its title and boss warning through.
    Tarn::DefaultDataControl::Instance()->IsLevelFirstStart = true;
    LeaveScene(static_cast<int>(Constants::Scenes::GAME));
}

void PanelPause::BackToHome() {
    LeaveScene(static_cast<int>(Constants::Scenes::MENU));
}

void PanelPause::LeaveScene(int sceneIndex) {
    // These are global values, so whatever a pause left in them would carry over into the next
    // scene.
    engine::Time::timeScale = 1;
    engine::Time::fixedDeltaTime = PHYSICS_STEP;
    engine::SceneManager::LoadScene(sceneIndex);
}

} // namespace UIs
