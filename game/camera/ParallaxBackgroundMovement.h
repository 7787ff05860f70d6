// One layer of the parallax skyline: a strip of blocks one screen wide, copied to its left and its
// right. It follows the camera at its own rate (0 stays in the world, 1 stays on the screen) and
// moves the strip that fell behind to the front, so the skyline never runs out.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

#include <array>
#include <vector>

namespace CameraControl {

class ParallaxBackgroundMovement : public engine::Behaviour {
  public:
    static constexpr float CUBE_BASE_HEIGHT = 20; // world units below the layer's line

    engine::TemplateRef prefabParallaxBackgroundCube; // a block whose origin is its bottom middle
    engine::Ref<engine::GameObject> CamTransform;
    engine::Vector3 LastCamPosition{0, 0, 0};
    int Amount = 10; // blocks per strip
    int LayerIndex = 0;
    float LayerDepth = 0; // z of the blocks
    float Speed = 0;      // follow rate, 0..1
    engine::Color LayerColor;
    float ScreenHeight = 0, ScreenWidth = 0; // world units
    engine::Vector3 deltaPos{0, 0, 0};
    std::vector<engine::Ref<engine::GameObject>> centerCubes;   // sorted by x
    std::array<engine::Ref<engine::GameObject>, 3> cubeParents; // left, centre, right

    static void Describe(engine::TypeBuilder<ParallaxBackgroundMovement>& b);

    void Start() override;

    void CreateCubes();
    // One frame of following; the routine calls it every frame.
    void Follow();

  private:
    engine::Routine FollowCamera();
    engine::GameObject* CreateCube(const engine::Vector3& position, const engine::Vector3& scale,
                                   engine::Transform& parent);
};

} // namespace CameraControl
