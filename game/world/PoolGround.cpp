/*
 * Holds the platform set-up shared by the pool tiles, which call one of the two methods according
 * to their kind. One gathers platforms already under the tile, the other creates a new one and
 * hands it its range and speed.
 */
#include "game/world/PoolGround.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/core/RND.h"
#include "game/world/MovingPlatform.h"
#include "game/world/OneTouchPlatform.h"

namespace Game {

PoolGround::PoolGround(const CenterDefaults& d)
    : centerLenght(d.lenght), centerLenghtMin(d.min), centerLenghtMax(d.max),
      centerLenghtPlatformTypeNoneMin(d.noneMin), centerLenghtPlatformTypeNoneMax(d.noneMax),
      centerLenghtPlatformTypeMovingPlatformMin(d.movingMin),
      centerLenghtPlatformTypeMovingPlatformMax(d.movingMax) {}

PoolGround::~PoolGround() = default;

void PoolGround::SetOneTouchPlatforms() {
    engine::GameObject* parent =
        engine::Runtime::Current().CreateObject("One Touch Platform Parent", &transform());
    parent->transform().SetLocalPosition({0, 0, 0});
    oneTouchPlatformParent = parent;
    for (OneTouchPlatform* platform : GetComponentsInChildren<OneTouchPlatform>())
        platform->transform().SetParent(&parent->transform());
}

void PoolGround::CreateMovingPlatform() {
    if (!prefabMovingPlatform) {
        engine::Log::Error("{}: a moving-platform pool has no platform template", gameObject().name);
        return;
    }
    // The platform's range is centred on its start, so it must be created over the middle of the
    // pool.
    engine::Vector3 at = transform().position() + transform().right() * PoolMiddle();
    engine::GameObject* go =
        engine::Instantiate(prefabMovingPlatform.Get(), at, engine::math::kIdentity, &transform());
    auto* platform = go ? go->GetComponent<MovingPlatform>() : nullptr;
    if (!platform) {
        engine::Log::Error("{}: \"{}\" has no MovingPlatform", gameObject().name, prefabMovingPlatform.path);
        return;
    }
    // The drawn speed replaces the set one, so the field shows what the platform really uses.
    if (isRandomSpeedForMovingPlatform)
        movingPlatformSpeed = RND::GetFloat(movingPlatformSpeedMin, movingPlatformSpeedMax);
    platform->speed = movingPlatformSpeed;
    // Must be set before the platform's Start, which computes its turning points from it. A pool 8
    // wide lets the platform's ends reach 4 units either side of the middle.
    platform->movingDistance = static_cast<float>(centerLenght);
    // Reached only on success; after either error above, this call leaves the reference unchanged.
    movingPlatform = platform;
}

} // namespace Game
