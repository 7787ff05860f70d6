/*
 * Drives a chaser with two parallel routines: Move pushes this object, whose trigger kills, along
 * its right axis, while HeightControl carries the visible wall after it. Both are kept as handles,
 * so Pause can end them together and Resume, used by Start and by loading, can begin them again
 * without a second pair running.
 */
#include "game/traps/FollowDeath.h"

#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/IDeath.h"

#include <algorithm>

namespace Game {

void FollowDeath::Describe(engine::TypeBuilder<FollowDeath>& b) {
    DescribeSaveable(b);
    b.Field("wall", &FollowDeath::wall)
        .Field("speed", &FollowDeath::speed)
        .Field("delay", &FollowDeath::delay);
}

void FollowDeath::Awake() {
    // This override replaces the base's Awake, so the base part has to be called explicitly.
    Saveable::Awake();
    cam = engine::Camera::main();
}

void FollowDeath::Start() {
    Resume();
}

void FollowDeath::Pause() {
    StopRoutine(move_);
    StopRoutine(height_);
}

void FollowDeath::Resume() {
    Pause();
    move_ = StartRoutine(Move());
    height_ = StartRoutine(HeightControl());
}

engine::Routine FollowDeath::Move() {
    // The delay holds back only the advance; HeightControl places the wall without waiting for it.
    co_await engine::Seconds(delay);
    for (;;) {
        transform().SetPosition(transform().position() +
                                transform().right() * (speed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

engine::Routine FollowDeath::HeightControl() {
    if (!wall) co_return;
    // The camera of a scene that has none yet keeps the wall at its own height.
    auto cameraHeight = [this] {
        if (!cam) cam = engine::Camera::main();
        return cam ? cam->transform().position().y : wall->transform().position().y;
    };
    const float z = wall->transform().position().z;
    float h = cameraHeight();
    for (;;) {
        float gap = cameraHeight() - h;
        // Closes a share of the gap equal to the frame time: a gap of 5 shrinks by 0.1 in a 0.02 s
        // frame. The cap at 1 keeps a very long frame from overshooting the camera's height.
        h += gap * std::min(engine::Time::deltaTime, 1.0f);
        wall->transform().SetPosition({transform().position().x - WALL_BEHIND, h, z});
        co_await engine::NextFrame();
    }
}

void FollowDeath::OnTriggerEnter(engine::Collider& other) {
    auto* target = other.gameObject().GetComponent<IDeath>();
    if (!target) return;
    target->Death();
    // The first mortal thing touched ends the chase until Resume is called; anything without an
    // IDeath is passed through.
    Pause();
}

} // namespace Game
