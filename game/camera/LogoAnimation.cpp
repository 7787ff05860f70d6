/*
 * Plays one of three intros as a routine that changes a transform step by step and yields until
 * the next frame. Start launches the growing one, while the rolling and sliding ones wait for
 * StartRolling or StartSliding. Each puts the object in its opening state before waiting
 * startDelay, so the delay already shows that state. Starting one does not stop another.
 */
#include "game/camera/LogoAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"

#include <glm/gtc/quaternion.hpp>

namespace CameraControl {

using engine::Vector3;

void LogoAnimation::Describe(engine::TypeBuilder<LogoAnimation>& b) {
    b.Field("rotator", &LogoAnimation::rotator)
        .Field("logoCube", &LogoAnimation::logoCube)
        .Field("rotateCount", &LogoAnimation::rotateCount)
        .Field("rotateSpeed", &LogoAnimation::rotateSpeed)
        .Field("moveSpeed", &LogoAnimation::moveSpeed)
        .Field("scaleSpeed", &LogoAnimation::scaleSpeed)
        .Field("startDelay", &LogoAnimation::startDelay)
        .Op("StartRolling", &LogoAnimation::StartRolling)
        .Op("StartSliding", &LogoAnimation::StartSliding);
}

void LogoAnimation::Awake() {
    trail = GetComponentInChildren<engine::TrailRenderer>();
}

void LogoAnimation::Start() {
    StartRoutine(Animate3());
}

engine::Routine LogoAnimation::Animate3() {
    // The scale drops to zero ahead of the delay, so the cube is not seen at full size first.
    transform().SetLocalScale({0, 0, 0});
    co_await engine::Seconds(startDelay);
    const Vector3 full(1);
    while (!engine::math::SamePosition(transform().localScale(), full)) {
        transform().SetLocalScale(
            engine::math::MoveTowards(transform().localScale(), full, scaleSpeed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

engine::Routine LogoAnimation::Animate() {
    if (!rotator || !logoCube) co_return;
    const engine::Quaternion goal = glm::angleAxis(glm::radians(-90.0f), Vector3(0, 0, 1));
    // Each roll advances the cube by 2 units, so with rotateCount 10 it starts 20 units to the
    // left and ends where it was placed. This move must come before the pivot is positioned
    // relative to it.
    transform().SetPosition(transform().position() - Vector3(2.0f * rotateCount, 0, 0));
    // For a cube 2 units wide, this is the lower right edge. Turning -90 degrees about it carries
    // a centre at (0, 0) to (2, 0), one full width onward.
    rotator->transform().SetPosition(transform().position() + Vector3(1, -1, 0));
    logoCube->transform().SetParent(&rotator->transform());
    co_await engine::Seconds(startDelay);
    for (int roll = 1; roll <= rotateCount; ++roll) {
        while (!engine::math::SameRotation(rotator->transform().rotation(), goal)) {
            rotator->transform().SetRotation(engine::math::RotateTowards(
                rotator->transform().rotation(), goal, rotateSpeed * engine::Time::deltaTime));
            co_await engine::NextFrame();
        }
        // The cube leaves the pivot before the pivot moves on and returns to zero rotation; as its
        // child it would be turned back and carried along. It is attached again for the next
        // quarter turn.
        logoCube->transform().SetParent(&transform());
        rotator->transform().SetPosition(rotator->transform().position() + Vector3(2, 0, 0));
        rotator->transform().SetRotation(engine::math::kIdentity);
        logoCube->transform().SetParent(&rotator->transform());
        engine::Log::Info("Devir :{}", roll);
    }
}

engine::Routine LogoAnimation::Animate2() {
    const Vector3 start = transform().position();
    transform().SetPosition(start - Vector3(2.0f * rotateCount, 0, 0));
    co_await engine::Seconds(startDelay);
    // The trail is enabled only after the jump to the left and the delay, so it is switched on for
    // the slide itself.
    if (trail) trail->SetEnabled(true);
    while (!engine::math::SamePosition(transform().position(), start)) {
        transform().SetPosition(
            engine::math::MoveTowards(transform().position(), start, moveSpeed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

} // namespace CameraControl
