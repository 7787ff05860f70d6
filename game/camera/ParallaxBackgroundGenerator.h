// Builds the parallax skyline behind a level: `layerCount` layers of flat blocks in the colours
// of the level's stone world, nearer layers with more and lower blocks.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

#include <vector>

namespace engine {
class Camera;
}

namespace CameraControl {

class ParallaxBackgroundMovement;

class ParallaxBackgroundGenerator : public engine::Behaviour {
  public:
    engine::TemplateRef prefabParallaxBackgroundMovement; // a layer
    int layerCount = 3;
    int amount = 10;      // blocks per screen width of the first layer; layer i has amount × (i + 1)
    float layerDepth = 0; // layer i lies at layerDepth + 0.1 × (i + 1)
    std::vector<float> layerSpeed;
    std::vector<engine::Color> layerColorsForBlueStone;
    std::vector<engine::Color> layerColorsForGreenStone;
    std::vector<engine::Color> layerColorsForRedStone;
    bool isAutoStart = true;
    float screenHeight = 0, screenWidth = 0; // world units the camera sees
    std::vector<engine::Ref<ParallaxBackgroundMovement>> parallaxBackgroundMovements;

    static void Describe(engine::TypeBuilder<ParallaxBackgroundGenerator>& b);

    void Start() override;

    void SetBackground(engine::Camera& camera);
};

} // namespace CameraControl
