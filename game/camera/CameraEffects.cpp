/*
 * Finds the camera in its own object or children in Awake, then paints its background by the stone
 * type of the selected level in Start. SetBackgroundColor is also exposed as an operation, so
 * content can apply the colour again after the level changes.
 */
#include "game/camera/CameraEffects.h"

#include "game/persistence/PlayerDataControl.h"

namespace CameraControl {

void CameraEffects::Describe(engine::TypeBuilder<CameraEffects>& b) {
    b.Field("colorBackgroundDefault", &CameraEffects::colorBackgroundDefault)
        .Field("colorBackgroundSlowMo", &CameraEffects::colorBackgroundSlowMo)
        .Field("colorBackgroundForBlueStone", &CameraEffects::colorBackgroundForBlueStone)
        .Field("colorBackgroundForGreenStone", &CameraEffects::colorBackgroundForGreenStone)
        .Field("colorBackgroundForRedStone", &CameraEffects::colorBackgroundForRedStone)
        .Op("SetBackgroundColor", &CameraEffects::SetBackgroundColor);
}

void CameraEffects::Awake() {
    cam = GetComponentInChildren<engine::Camera>();
}

void CameraEffects::Start() {
    SetBackgroundColor();
}

void CameraEffects::SetBackgroundColor() {
    // Without a camera there is nothing to paint, and the player data is not consulted.
    if (!cam) return;
    // There is no default case: any other stone type leaves the camera's current colour in place.
    switch (Tarn::PlayerDataControl::Instance()->GetLevelStoneType()) {
    case Constants::StoneType::BLUE:
        cam->backgroundColor = colorBackgroundForBlueStone;
        break;
    case Constants::StoneType::GREEN:
        cam->backgroundColor = colorBackgroundForGreenStone;
        break;
    case Constants::StoneType::RED:
        cam->backgroundColor = colorBackgroundForRedStone;
        break;
    }
}

} // namespace CameraControl
