// Common base of the ground tiles with a pool between an entry and an exit part (water, dark mud): the
// pool's width and its authoring ranges, and the platforms that help Norix over it. Authoring ranges
// (Min/Max) are kept for regenerating the level; nothing reads them at run time.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/Platform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class MovingPlatform;

class PoolGround : public Platform {
  public:
    engine::TemplateRef prefabMovingPlatform;
    engine::TemplateRef prefabOneTouchPlatform;
    engine::Ref<engine::GameObject> groundIn;
    engine::Ref<engine::GameObject> groundCenter; // the pool's bed
    engine::Ref<engine::GameObject> groundOut;
    int inLenght = 2;
    int outLenght = 2;
    int inOutLenghtMin = 2;
    int inOutLenghtMax = 5;
    int centerLenght; // pool width
    int centerLenghtMin;
    int centerLenghtMax;
    int centerLenghtPlatformTypeNoneMin;
    int centerLenghtPlatformTypeNoneMax;
    int centerLenghtPlatformTypeMovingPlatformMin;
    int centerLenghtPlatformTypeMovingPlatformMax;
    bool isRandomSpeedForMovingPlatform = false;
    float movingPlatformSpeed = 0;
    float movingPlatformSpeedMin = 3;
    float movingPlatformSpeedMax = 8;
    int oneTouchPlatformCount = 0;
    int oneTouchPlatformDistanceMin = 2;
    int oneTouchPlatformDistanceMax = 5;
    int oneTouchPlatformCountMax = 3;
    engine::Ref<engine::GameObject> oneTouchPlatformParent; // created at run time

    // Pool widths differ per tile kind: each passes its own defaults.
    struct CenterDefaults {
        int lenght, min, max, noneMin, noneMax, movingMin, movingMax;
    };
    explicit PoolGround(const CenterDefaults& d);
    ~PoolGround() override = 0;

    // The tile's own fields around these are listed by the tile; `T` is the tile type.
    template <class T> static void DescribeParts(engine::TypeBuilder<T>& b);
    template <class T> static void DescribeLenghts(engine::TypeBuilder<T>& b);
    template <class T> static void DescribePlatforms(engine::TypeBuilder<T>& b);

    // Distance from the tile's origin to the middle of the pool.
    float PoolMiddle() const { return centerLenght * 0.5f + inLenght; }

    // Moves every one-touch platform under the tile into one new child, "One Touch Platform Parent".
    void SetOneTouchPlatforms();
    // A platform from prefabMovingPlatform that shuttles across the whole pool, at the set speed or, if
    // asked, a random one (written back into movingPlatformSpeed).
    void CreateMovingPlatform();

    MovingPlatform* CreatedMovingPlatform() const { return movingPlatform.get(); }

  private:
    engine::Ref<MovingPlatform> movingPlatform;
};

template <class T> void PoolGround::DescribeParts(engine::TypeBuilder<T>& b) {
    b.Field("groundIn", &T::groundIn)
        .Field("groundCenter", &T::groundCenter)
        .Field("groundOut", &T::groundOut);
}

template <class T> void PoolGround::DescribeLenghts(engine::TypeBuilder<T>& b) {
    b.Field("inLenght", &T::inLenght)
        .Field("outLenght", &T::outLenght)
        .Field("inOutLenghtMin", &T::inOutLenghtMin)
        .Field("inOutLenghtMax", &T::inOutLenghtMax)
        .Field("centerLenght", &T::centerLenght)
        .Field("centerLenghtMin", &T::centerLenghtMin)
        .Field("centerLenghtMax", &T::centerLenghtMax)
        .Field("centerLenghtPlatformTypeNoneMin", &T::centerLenghtPlatformTypeNoneMin)
        .Field("centerLenghtPlatformTypeNoneMax", &T::centerLenghtPlatformTypeNoneMax);
}

template <class T> void PoolGround::DescribePlatforms(engine::TypeBuilder<T>& b) {
    b.Field("centerLenghtPlatformTypeMovingPlatformMin", &T::centerLenghtPlatformTypeMovingPlatformMin)
        .Field("centerLenghtPlatformTypeMovingPlatformMax", &T::centerLenghtPlatformTypeMovingPlatformMax)
        .Field("isRandomSpeedForMovingPlatform", &T::isRandomSpeedForMovingPlatform)
        .Field("movingPlatformSpeed", &T::movingPlatformSpeed)
        .Field("movingPlatformSpeedMin", &T::movingPlatformSpeedMin)
        .Field("movingPlatformSpeedMax", &T::movingPlatformSpeedMax)
        .Field("oneTouchPlatformCount", &T::oneTouchPlatformCount)
        .Field("oneTouchPlatformDistanceMin", &T::oneTouchPlatformDistanceMin)
        .Field("oneTouchPlatformDistanceMax", &T::oneTouchPlatformDistanceMax)
        .Field("oneTouchPlatformCountMax", &T::oneTouchPlatformCountMax);
}

} // namespace Game
