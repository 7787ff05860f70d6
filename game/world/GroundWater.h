// Ground with a water pool in its middle: an entry part, the pool over its bed and an exit part. Before
// the first frame it sizes its pool and, by its WaterType, gathers its one-touch platforms or creates a
// moving platform that shuttles across the whole pool.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/PoolGround.h"
#include "game/world/WaterType.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Water;

class GroundWater : public PoolGround {
  public:
    static constexpr float WATER_HEIGHT = 3; // world units from the pool bed to the surface

    engine::TemplateRef prefabGroundCore;
    engine::Ref<Water> water;
    WaterType waterType = WaterType::NONE;
    engine::Ref<engine::GameObject> obstacle;
    int centerLenghtPlatformTypeObstacleMin = 12;
    int centerLenghtPlatformTypeObstacleMax = 18;
    int obstacleLenght = 1;
    int obstacleStartPosition = 1;

    GroundWater() : PoolGround({8, 8, 12, 8, 12, 8, 18}) {}

    static void Describe(engine::TypeBuilder<GroundWater>& b);

    void Start() override;

    void SetWater();
    void CreateTypeObjects();
};

} // namespace Game
