// Gives the camera the background colour of the current stone world.
#pragma once
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

namespace CameraControl {

class CameraEffects : public Game::Singleton<CameraEffects> {
  public:
    engine::Color colorBackgroundDefault;
    engine::Color colorBackgroundSlowMo;
    engine::Color colorBackgroundForBlueStone;
    engine::Color colorBackgroundForGreenStone;
    engine::Color colorBackgroundForRedStone;
    engine::Ref<engine::Camera> cam;

    static void Describe(engine::TypeBuilder<CameraEffects>& b);

    void Awake() override;
    void Start() override;

    // By the world of the selected level.
    void SetBackgroundColor();
};

} // namespace CameraControl
