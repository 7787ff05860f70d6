/*
 * Works out two turning points once, at start, and then runs an endless routine that steps towards
 * one of them and swaps to the other on arrival. The points must be set before the routine starts,
 * since it reads currentTarget straight away.
 */
#include "game/world/MovingPlatform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"

namespace Game {

void MovingPlatform::Describe(engine::TypeBuilder<MovingPlatform>& b) {
    b.Field("pointR", &MovingPlatform::pointR)
        .Field("pointL", &MovingPlatform::pointL)
        .Field("body", &MovingPlatform::body)
        .Field("speed", &MovingPlatform::speed)
        .Field("movingDistance", &MovingPlatform::movingDistance)
        .Field("bcTrigger", &MovingPlatform::bcTrigger)
        .Field("bcBody", &MovingPlatform::bcBody);
}

void MovingPlatform::Start() {
    SetTargetPositions();
    StartRoutine(Move());
}

void MovingPlatform::SetPlatform(float distance, float newSpeed) {
    movingDistance = distance;
    // Move reads the speed on every pass, so a new one takes effect even while the platform is
    // travelling.
    speed = newSpeed;
}

void MovingPlatform::SetTargetPositions() {
    engine::Transform& t = transform();
    float h = body ? body->transform().localScale().x * 0.5f : 0;
    // The body stops with its end at the marker.
    auto turningPoint = [&](engine::Ref<engine::GameObject>& marker, float r) {
        if (marker) {
            marker->transform().SetLocalPosition({r, 0, 0});
            engine::Destroy(marker.get());
            marker = nullptr;
        }
        // Half the body's length is taken off each side. A range of 8 and a body of 3 give turning
        // points at 2.5 and -2.5, so the body's ends reach 4 and -4.
        return t.position() + t.right() * (r > 0 ? r - h : r + h);
    };
    targetPosA = turningPoint(pointR, movingDistance / 2);
    targetPosB = turningPoint(pointL, -movingDistance / 2);
    currentTarget = targetPosA;
}

engine::Routine MovingPlatform::Move() {
    for (;;) {
        // Arrival is judged by SamePosition, but currentTarget is a plain copy of one of the two
        // points, so comparing it exactly tells which one was reached.
        if (engine::math::SamePosition(transform().position(), currentTarget))
            currentTarget = currentTarget == targetPosA ? targetPosB : targetPosA;
        StepTowards(currentTarget, speed);
        co_await engine::NextFrame();
    }
}

} // namespace Game
