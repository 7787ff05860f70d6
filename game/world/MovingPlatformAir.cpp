/*
 * Turns the two markers into turning points at start, then runs a routine that waits out the delay
 * and shuttles between them. The markers are read only once, so moving them later does not change
 * the route.
 */
#include "game/world/MovingPlatformAir.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

using engine::Vector3;

void MovingPlatformAir::Describe(engine::TypeBuilder<MovingPlatformAir>& b) {
    b.Field("pointA", &MovingPlatformAir::pointA)
        .Field("pointB", &MovingPlatformAir::pointB)
        .Field("isVertical", &MovingPlatformAir::isVertical)
        .Field("speed", &MovingPlatformAir::speed)
        .Field("waitTime", &MovingPlatformAir::waitTime)
        .Field("delay", &MovingPlatformAir::delay);
}

void MovingPlatformAir::Start() {
    SetTargetPositions();
    StartRoutine(Move());
}

void MovingPlatformAir::SetTargetPositions() {
    Vector3 own = transform().position();
    // A missing marker counts as the platform's own starting position.
    Vector3 a = pointA ? pointA->transform().position() : own;
    Vector3 b = pointB ? pointB->transform().position() : own;
    if (isVertical) {
        targetPosA = {own.x, a.y, 0};
        targetPosB = {own.x, b.y, 0};
    } else {
        targetPosA = {a.x, own.y, 0};
        targetPosB = {b.x, own.y, 0};
        // Only the right-hand target is shortened, as the position is the left end. Markers at x 2
        // and 10 give targets 2 and 7, and the right end stops at 7 + 3 = 10.
        if (a.x < b.x)
            targetPosB.x -= LENGTH;
        else
            targetPosA.x -= LENGTH;
    }
    currentTarget = targetPosA;
}

engine::Routine MovingPlatformAir::Move() {
    co_await engine::Seconds(delay);
    for (;;) {
        // A platform that starts on its first target turns at once, so it waits for waitTime on
        // top of the delay.
        if (engine::math::SamePosition(transform().position(), currentTarget)) {
            currentTarget = currentTarget == targetPosA ? targetPosB : targetPosA;
            co_await engine::Seconds(waitTime);
        }
        StepTowards(currentTarget, speed);
        co_await engine::NextFrame();
    }
}

} // namespace Game
