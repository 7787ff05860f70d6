/*
 * Sets the orthographic size of a camera found among this object's children, either in one step or
 * through a routine that moves it a little each frame. Only the one-step path records its value in
 * cameraZoomCurrent; the routine leaves that field alone.
 */
#include "game/camera/CameraZoom.h"

#include "engine/core/Time.h"
#include "game/core/ILevelPanels.h"

namespace CameraControl {

void CameraZoom::Describe(engine::TypeBuilder<CameraZoom>& b) {
    b.Op("SetCameraZoom", &CameraZoom::SetCameraZoom);
}

void CameraZoom::Awake() {
    cam = GetComponentInChildren<engine::Camera>();
}

void CameraZoom::SetCameraZoom(float zoomValue) {
    if (cam) cam->orthographicSize = zoomValue;
    cameraZoomCurrent = zoomValue;
}

void CameraZoom::SetCameraSize(float targetSize, float speed, float startDelay, bool isShowPanelButtons) {
    StartRoutine(ChangeCameraSize(targetSize, speed, startDelay, isShowPanelButtons));
}

engine::Routine CameraZoom::ChangeCameraSize(float targetSize, float speed, float startDelay,
                                             bool isShowPanelButtons) {
    co_await engine::Seconds(startDelay);
    // The loop ends on exact equality, which holds because MoveTowards stops on the target itself.
    // Speed must be above zero for it to arrive; from 5 to 7 at speed 4 takes half a second.
    // Without a camera the loop is skipped and the buttons are still shown.
    while (cam && cam->orthographicSize != targetSize) {
        cam->orthographicSize =
            engine::math::MoveTowards(cam->orthographicSize, targetSize, engine::Time::deltaTime * speed);
        co_await engine::NextFrame();
    }
    if (isShowPanelButtons)
        Game::ILevelPanels::With("ShowPanelButtons(true)",
                                 [](Game::ILevelPanels& p) { p.ShowPanelButtons(true); });
}

} // namespace CameraControl
