/*
 * Prepares a mud pit tile when it starts. Start first shifts and widens the mud to fit the pit,
 * then CreateTypeObjects picks the one kind of platform set-up that darkMudType asks for.
 * One-touch and moving platforms are handled by methods inherited from PoolGround, while on-off
 * platforms get their timings here from three parallel lists.
 */
#include "game/world/GroundDarkMud.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/world/DarkMud.h"
#include "game/world/OnOffPlatform.h"

#include <algorithm>

namespace Game {

void GroundDarkMud::Describe(engine::TypeBuilder<GroundDarkMud>& b) {
    b.Field("prefabMovingPlatform", &GroundDarkMud::prefabMovingPlatform)
        .Field("prefabOneTouchPlatform", &GroundDarkMud::prefabOneTouchPlatform)
        .Field("prefabOnOffPlatform", &GroundDarkMud::prefabOnOffPlatform);
    DescribeParts(b);
    b.Field("darkMud", &GroundDarkMud::darkMud).Field("darkMudType", &GroundDarkMud::darkMudType);
    // HEIGHT alone: groundCore and groundLenght get no key from this call.
    DescribeGround(b, HEIGHT);
    DescribeLenghts(b);
    DescribePlatforms(b);
    b.Field("onOffPlatformCount", &GroundDarkMud::onOffPlatformCount)
        .Field("onOffPlatformDistanceMin", &GroundDarkMud::onOffPlatformDistanceMin)
        .Field("onOffPlatformDistanceMax", &GroundDarkMud::onOffPlatformDistanceMax)
        .Field("onDuration", &GroundDarkMud::onDuration)
        .Field("offDuration", &GroundDarkMud::offDuration)
        .Field("delays", &GroundDarkMud::delays);
}

void GroundDarkMud::Start() {
    SetMud();
    CreateTypeObjects();
}

// Must run once per tile, because Translate moves the mud from wherever it already is and a second
// call would shift it by PoolMiddle again. A tile without mud is left as it is.
void GroundDarkMud::SetMud() {
    if (!darkMud) return;
    darkMud->transform().Translate(transform().right() * PoolMiddle());
    darkMud->SetMudWidth(static_cast<float>(centerLenght));
}

void GroundDarkMud::CreateTypeObjects() {
    switch (darkMudType) {
    case DarkMudType::ONE_TOUCH_PLATFORM:
        SetOneTouchPlatforms();
        break;
    case DarkMudType::MOVING_PLATFORM:
        CreateMovingPlatform();
        break;
    case DarkMudType::ON_OFF_PLATFORM:
        SetOnOffPlatforms();
        break;
    case DarkMudType::NONE:
        break;
    }
}

void GroundDarkMud::SetOnOffPlatforms() {
    std::vector<OnOffPlatform*> platforms = GetComponentsInChildren<OnOffPlatform>();
    // The shortest list decides how many platforms can be timed: with 3, 3 and 2 entries timed is
    // 2, so of three platforms the first two are set and the error reports 3 against 2.
    size_t timed = std::min({onDuration.size(), offDuration.size(), delays.size()});
    if (platforms.size() > timed)
        engine::Log::Error("{}: {} on-off platforms but timetables for {}", gameObject().name,
                           platforms.size(), timed);
    // Bounded by both counts, since there may be spare entries as well as spare platforms.
    for (size_t i = 0; i < platforms.size() && i < timed; ++i)
        platforms[i]->SetPlatform(onDuration[i], offDuration[i], delays[i]);
}

} // namespace Game
