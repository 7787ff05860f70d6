/*
 * Measures what the camera sees, picks a colour list by the level's stone type and creates the
 * layers, handing each its size, speed, colour and camera. After that the layers work alone: each
 * builds its own blocks and follows the camera by itself. With isAutoStart off, nothing is built
 * until SetBackground is called from elsewhere.
 */
#include "game/camera/ParallaxBackgroundGenerator.h"

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/camera/ParallaxBackgroundMovement.h"
#include "game/persistence/PlayerDataControl.h"

namespace CameraControl {

void ParallaxBackgroundGenerator::Describe(engine::TypeBuilder<ParallaxBackgroundGenerator>& b) {
    b.Field("prefabParallaxBackgroundMovement",
            &ParallaxBackgroundGenerator::prefabParallaxBackgroundMovement)
        .Field("layerCount", &ParallaxBackgroundGenerator::layerCount)
        .Field("amount", &ParallaxBackgroundGenerator::amount)
        .Field("layerDepth", &ParallaxBackgroundGenerator::layerDepth)
        .Field("layerSpeed", &ParallaxBackgroundGenerator::layerSpeed)
        .Field("layerColorsForBlueStone", &ParallaxBackgroundGenerator::layerColorsForBlueStone)
        .Field("layerColorsForGreenStone", &ParallaxBackgroundGenerator::layerColorsForGreenStone)
        .Field("layerColorsForRedStone", &ParallaxBackgroundGenerator::layerColorsForRedStone)
        .Field("isAutoStart", &ParallaxBackgroundGenerator::isAutoStart);
}

void ParallaxBackgroundGenerator::Start() {
    if (!isAutoStart) return;
    if (engine::Camera* cam = engine::Camera::main())
        SetBackground(*cam);
    else
        engine::Log::Warning("No main camera: the parallax background is not built");
}

void ParallaxBackgroundGenerator::SetBackground(engine::Camera& camera) {
    engine::Transform& cam = camera.transform();
    // The generator is moved onto the camera before becoming its child, so it travels along
    // centred on it. The layers are created at this position but not attached here, which leaves
    // them free to move at their own rates.
    transform().SetPosition(cam.position());
    transform().SetParent(&cam);
    // Falls back to the screen's proportions while the camera has no aspect yet; the lower bound
    // of 1 prevents division by a zero height.
    float aspect = camera.aspect > 0
                       ? camera.aspect
                       : static_cast<float>(engine::Screen::width) / std::max(1, engine::Screen::height);
    // orthographicSize is half the visible height: size 7 gives 14 units, and an aspect of 1.5
    // then gives a width of 21.
    screenHeight = 2 * camera.orthographicSize;
    screenWidth = screenHeight * aspect;

    // Blue is the starting choice and also serves any stone type the switch does not name.
    const std::vector<engine::Color>* colors = &layerColorsForBlueStone;
    switch (Tarn::PlayerDataControl::Instance()->GetLevelStoneType()) {
    case Constants::StoneType::GREEN:
        colors = &layerColorsForGreenStone;
        break;
    case Constants::StoneType::RED:
        colors = &layerColorsForRedStone;
        break;
    default:
        break;
    }

    parallaxBackgroundMovements.clear();
    for (int i = 0; i < layerCount; ++i) {
        engine::GameObject* layer = engine::Instantiate(prefabParallaxBackgroundMovement.Get(),
                                                        transform().position(), engine::math::kIdentity);
        auto* movement = layer ? layer->GetComponent<ParallaxBackgroundMovement>() : nullptr;
        // A layer that cannot be created or lacks the component ends the build; layers set up
        // before it stay in the list.
        if (!movement) {
            engine::Log::Error("Parallax layer template \"{}\" has no ParallaxBackgroundMovement",
                               prefabParallaxBackgroundMovement.path);
            return;
        }
        // These fields must be filled before the layer's Start, which builds the blocks from them.
        // With amount 10 the layers get 10, 20 and 30 blocks.
        movement->Amount = amount * (i + 1);
        movement->LayerIndex = i;
        movement->LayerDepth = layerDepth + 0.1f * static_cast<float>(i + 1);
        // Lists shorter than layerCount are allowed: a missing speed becomes 0, which leaves the
        // layer still in the world, and a missing colour becomes the default one.
        movement->Speed = static_cast<size_t>(i) < layerSpeed.size() ? layerSpeed[i] : 0.0f;
        movement->LayerColor = static_cast<size_t>(i) < colors->size() ? (*colors)[i] : engine::Color{};
        movement->ScreenHeight = screenHeight;
        movement->ScreenWidth = screenWidth;
        movement->CamTransform = &cam.gameObject();
        // The layer measures camera movement from here, so its first step does not include the
        // camera's distance from the world origin.
        movement->LastCamPosition = cam.position();
        parallaxBackgroundMovements.emplace_back(movement);
    }
}

} // namespace CameraControl
