/*
 * Sizes a Water component, sets its buoyancy and, with isMove, lifts this object steadily. Start
 * applies the size and force and launches Move. Stop ends that routine, even during its delay, and
 * disables the buoyancy; Resume restores only the buoyancy.
 */
#include "game/world/WaterBig.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/world/Water.h"

namespace Game {

void WaterBig::Describe(engine::TypeBuilder<WaterBig>& b) {
    DescribeSaveable(b);
    b.Field("water", &WaterBig::water)
        .Field("darkArea", &WaterBig::darkArea)
        .Field("lenght", &WaterBig::lenght)
        .Field("upwardForce", &WaterBig::upwardForce)
        .Field("isMove", &WaterBig::isMove)
        .Field("riseSpeed", &WaterBig::riseSpeed)
        .Field("delay", &WaterBig::delay);
}

void WaterBig::Start() {
    // The water's size is not stored with the level: size it again so its splashes and surface sit
    // at the top.
    SetWater();
    if (isMove) StartRoutine(Move());
    // Replaces the upwardForce that the Water component holds by itself.
    SetWaterUpForce();
}

void WaterBig::Stop() {
    StopAllRoutines();
    if (water) water->SetIsDisable(true);
}

void WaterBig::Resume() {
    if (water) water->SetIsDisable(false);
}

void WaterBig::SetWater() {
    if (water) water->SetWaterWidth(static_cast<float>(lenght), HEIGHT);
    if (darkArea) {
        // Only the width follows lenght; the other two scale components stay as they were.
        engine::Vector3 s = darkArea->transform().localScale();
        darkArea->transform().SetLocalScale({static_cast<float>(lenght), s.y, s.z});
    }
}

void WaterBig::SetWaterUpForce() {
    if (water) water->SetUpwardForce(upwardForce);
}

engine::Routine WaterBig::Move() {
    co_await engine::Seconds(delay);
    for (;;) {
        // Scaled by frame time, so a riseSpeed of 2 gives 2 units in a second at any frame rate.
        transform().Translate(transform().up() * (riseSpeed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

} // namespace Game
