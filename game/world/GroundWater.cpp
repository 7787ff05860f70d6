/*
 * Fits the water to the pool at start, then sets up the platforms its type asks for. Both steps
 * rest on the widths in PoolGround, which also does the platform work; this class only picks which
 * of its two methods runs.
 */
#include "game/world/GroundWater.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/Water.h"

namespace Game {

void GroundWater::Describe(engine::TypeBuilder<GroundWater>& b) {
    b.Field("prefabMovingPlatform", &GroundWater::prefabMovingPlatform)
        .Field("prefabOneTouchPlatform", &GroundWater::prefabOneTouchPlatform)
        .Field("prefabGroundCore", &GroundWater::prefabGroundCore);
    DescribeParts(b);
    b.Field("water", &GroundWater::water)
        .Field("waterType", &GroundWater::waterType)
        .Field("obstacle", &GroundWater::obstacle);
    DescribeLenghts(b);
    b.Field("centerLenghtPlatformTypeObstacleMin", &GroundWater::centerLenghtPlatformTypeObstacleMin)
        .Field("centerLenghtPlatformTypeObstacleMax", &GroundWater::centerLenghtPlatformTypeObstacleMax)
        .Field("obstacleLenght", &GroundWater::obstacleLenght)
        .Field("obstacleStartPosition", &GroundWater::obstacleStartPosition);
    DescribePlatforms(b);
}

void GroundWater::Start() {
    SetWater();
    CreateTypeObjects();
}

void GroundWater::SetWater() {
    if (!water) return;
    engine::Transform& w = water->transform();
    // The shift is added to where the water already is, so this must run once only. With the
    // default widths, 2 for the entry and 8 for the pool, it moves 8 * 0.5 + 2 = 6 units.
    w.Translate(transform().right() * PoolMiddle());
    water->SetWaterWidth(static_cast<float>(centerLenght), WATER_HEIGHT);
}

void GroundWater::CreateTypeObjects() {
    switch (waterType) {
    case WaterType::ONE_TOUCH_PLATFORM:
        SetOneTouchPlatforms();
        break;
    case WaterType::MOVING_PLATFORM:
        CreateMovingPlatform();
        break;
    case WaterType::NONE:
    case WaterType::OBSTACLE: // stored with the tile
        break;
    }
}

} // namespace Game
