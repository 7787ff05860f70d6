#include "game/world/GroundWater.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/core/RND.h"
#include "game/world/MovingPlatform.h"
#include "game/world/OneTouchPlatform.h"
#include "game/world/Water.h"

namespace Game {

void GroundWater::Describe(engine::TypeBuilder<GroundWater>& b) {
    b.Field("prefabMovingPlatform", &GroundWater::prefabMovingPlatform)
        .Field("prefabOneTouchPlatform", &GroundWater::prefabOneTouchPlatform)
        .Field("prefabGroundCore", &GroundWater::prefabGroundCore)
        .Field("groundIn", &GroundWater::groundIn)
        .Field("groundCenter", &GroundWater::groundCenter)
        .Field("groundOut", &GroundWater::groundOut)
        .Field("water", &GroundWater::water)
        .Field("waterType", &GroundWater::waterType)
        .Field("obstacle", &GroundWater::obstacle)
        .Field("inLenght", &GroundWater::inLenght)
        .Field("outLenght", &GroundWater::outLenght)
        .Field("inOutLenghtMin", &GroundWater::inOutLenghtMin)
        .Field("inOutLenghtMax", &GroundWater::inOutLenghtMax)
        .Field("centerLenght", &GroundWater::centerLenght)
        .Field("centerLenghtMin", &GroundWater::centerLenghtMin)
        .Field("centerLenghtMax", &GroundWater::centerLenghtMax)
        .Field("centerLenghtPlatformTypeNoneMin", &GroundWater::centerLenghtPlatformTypeNoneMin)
        .Field("centerLenghtPlatformTypeNoneMax", &GroundWater::centerLenghtPlatformTypeNoneMax)
        .Field("centerLenghtPlatformTypeObstacleMin", &GroundWater::centerLenghtPlatformTypeObstacleMin)
        .Field("centerLenghtPlatformTypeObstacleMax", &GroundWater::centerLenghtPlatformTypeObstacleMax)
        .Field("centerLenghtPlatformTypeMovingPlatformMin",
               &GroundWater::centerLenghtPlatformTypeMovingPlatformMin)
        .Field("centerLenghtPlatformTypeMovingPlatformMax",
               &GroundWater::centerLenghtPlatformTypeMovingPlatformMax)
        .Field("obstacleLenght", &GroundWater::obstacleLenght)
        .Field("obstacleStartPosition", &GroundWater::obstacleStartPosition)
        .Field("isRandomSpeedForMovingPlatform", &GroundWater::isRandomSpeedForMovingPlatform)
        .Field("movingPlatformSpeed", &GroundWater::movingPlatformSpeed)
        .Field("movingPlatformSpeedMin", &GroundWater::movingPlatformSpeedMin)
        .Field("movingPlatformSpeedMax", &GroundWater::movingPlatformSpeedMax)
        .Field("oneTouchPlatformCount", &GroundWater::oneTouchPlatformCount)
        .Field("oneTouchPlatformDistanceMin", &GroundWater::oneTouchPlatformDistanceMin)
        .Field("oneTouchPlatformDistanceMax", &GroundWater::oneTouchPlatformDistanceMax)
        .Field("oneTouchPlatformCountMax", &GroundWater::oneTouchPlatformCountMax);
}

void GroundWater::Start() {
    SetWater();
    CreateTypeObjects();
}

void GroundWater::SetWater() {
    if (!water) return;
    engine::Transform& w = water->transform();
    w.Translate(transform().right() * (centerLenght * 0.5f + inLenght));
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

void GroundWater::SetOneTouchPlatforms() {
    engine::GameObject* parent =
        engine::Runtime::Current().CreateObject("One Touch Platform Parent", &transform());
    parent->transform().SetLocalPosition({0, 0, 0});
    oneTouchPlatformParent = parent;
    for (OneTouchPlatform* platform : GetComponentsInChildren<OneTouchPlatform>())
        platform->transform().SetParent(&parent->transform());
}

void GroundWater::CreateMovingPlatform() {
    if (!prefabMovingPlatform) {
        engine::Log::Error("{}: a moving-platform pool has no platform template", gameObject().name);
        return;
    }
    engine::Vector3 at = transform().position() + transform().right() * (centerLenght * 0.5f + inLenght);
    engine::GameObject* go =
        engine::Instantiate(prefabMovingPlatform.Get(), at, engine::math::kIdentity, &transform());
    auto* platform = go ? go->GetComponent<MovingPlatform>() : nullptr;
    if (!platform) {
        engine::Log::Error("{}: \"{}\" has no MovingPlatform", gameObject().name, prefabMovingPlatform.path);
        return;
    }
    if (isRandomSpeedForMovingPlatform)
        movingPlatformSpeed = RND::GetFloat(movingPlatformSpeedMin, movingPlatformSpeedMax);
    platform->speed = movingPlatformSpeed;
    platform->movingDistance = static_cast<float>(centerLenght);
    movingPlatform = platform;
}

} // namespace Game
