// Ground with a water pool in its middle: an entry part, the pool over its bed and an exit part. Before
// the first frame it sizes its pool and, by its WaterType, gathers its one-touch platforms or creates a
// moving platform that shuttles across the whole pool. Authoring ranges (Min/Max) are kept for
// regenerating the level; nothing reads them at run time.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/Platform.h"
#include "game/world/WaterType.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class MovingPlatform;
class Water;

class GroundWater : public Platform {
  public:
    static constexpr float WATER_HEIGHT = 3; // world units from the pool bed to the surface

    engine::TemplateRef prefabMovingPlatform;
    engine::TemplateRef prefabOneTouchPlatform;
    engine::TemplateRef prefabGroundCore;
    engine::Ref<engine::GameObject> groundIn;
    engine::Ref<engine::GameObject> groundCenter;
    engine::Ref<engine::GameObject> groundOut;
    engine::Ref<Water> water;
    WaterType waterType = WaterType::NONE;
    engine::Ref<engine::GameObject> obstacle;
    int inLenght = 2;
    int outLenght = 2;
    int inOutLenghtMin = 2;
    int inOutLenghtMax = 5;
    int centerLenght = 8; // pool width
    int centerLenghtMin = 8;
    int centerLenghtMax = 12;
    int centerLenghtPlatformTypeNoneMin = 8;
    int centerLenghtPlatformTypeNoneMax = 12;
    int centerLenghtPlatformTypeObstacleMin = 12;
    int centerLenghtPlatformTypeObstacleMax = 18;
    int centerLenghtPlatformTypeMovingPlatformMin = 8;
    int centerLenghtPlatformTypeMovingPlatformMax = 18;
    int obstacleLenght = 1;
    int obstacleStartPosition = 1;
    bool isRandomSpeedForMovingPlatform = false;
    float movingPlatformSpeed = 0;
    float movingPlatformSpeedMin = 3;
    float movingPlatformSpeedMax = 8;
    int oneTouchPlatformCount = 0;
    int oneTouchPlatformDistanceMin = 2;
    int oneTouchPlatformDistanceMax = 5;
    int oneTouchPlatformCountMax = 3;
    engine::Ref<engine::GameObject> oneTouchPlatformParent; // created at run time

    static void Describe(engine::TypeBuilder<GroundWater>& b);

    void Start() override;

    void SetWater();
    void CreateTypeObjects();
    void SetOneTouchPlatforms();
    void CreateMovingPlatform();

    MovingPlatform* CreatedMovingPlatform() const { return movingPlatform.get(); }

  private:
    engine::Ref<MovingPlatform> movingPlatform;
};

} // namespace Game
