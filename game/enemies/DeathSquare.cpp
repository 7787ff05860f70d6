/*
 * Drives both kinds of square with routines that SetDeathSquare starts after storing the track and
 * working out the stops. AUTO_MOVE runs AutoMove for the body and RotateEye for the eye, side by
 * side. SENSOR runs EyeMove here, which lets the pupil wander while the square rests, and the base
 * class calls OnDash and OnSetOff during a chase. EyeMove and LookTo share corMoveOrb, the handle
 * of the latest pupil movement.
 */
#include "game/enemies/DeathSquare.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/NorixSounds.h"
#include "game/core/ExtMethods.h"
#include "game/core/RND.h"
#include "game/player/Norix.h"

#include <cmath>
#include <spdlog/fmt/fmt.h>

namespace Game {

using engine::Vector3;
using engine::math::SamePosition;

namespace {
std::string Text(const Vector3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

} // namespace

void DeathSquare::Describe(engine::TypeBuilder<DeathSquare>& b) {
    // The moveSpeed read from content lasts until SetDeathSquare overwrites it; deathSquareType is
    // not listed and is set by that call.
    b.Field("eye", &DeathSquare::eye)
        .Field("eyeOrb", &DeathSquare::eyeOrb)
        .Field("pointR", &DeathSquare::pointR)
        .Field("pointL", &DeathSquare::pointL)
        .Field("moveSpeed", &DeathSquare::moveSpeed)
        .Field("clipAlert", &DeathSquare::clipAlert)
        .Field("colorAutoMoveEye", &DeathSquare::colorAutoMoveEye)
        .Field("colorSensorEye", &DeathSquare::colorSensorEye);
}

void DeathSquare::SetDeathSquare(DeathSquareType type, Vector3 rightPos, Vector3 leftPos, float speed) {
    moveSpeed = speed;
    deathSquareType = type;
    pointRPos = rightPos;
    pointLPos = leftPos;
    engine::Log::Info("{}_{}_{}_{}", engine::EnumName(type), Text(rightPos), Text(leftPos), speed);
    startPos = transform().position();
    // Must come before the routines start, since AutoMove takes its first target from
    // moveTargetLeft.
    SetMoveTargets();
    if (deathSquareType == DeathSquareType::SENSOR) {
        SetEyeColor(colorSensorEye);
        StartRoutine(EyeMove());
        return;
    }
    // Puts the pupil off centre, so the spinning eye carries it round in a circle.
    if (eyeOrb) eyeOrb->transform().SetLocalPosition(eyeOrbRightLookPos);
    SetEyeColor(colorAutoMoveEye);
    StartRoutine(RotateEye());
    StartRoutine(AutoMove());
}

engine::Routine DeathSquare::AutoMove() {
    Vector3 target = moveTargetLeft;
    while (!SamePosition(transform().position(), target)) {
        // On arrival the target changes before the loop condition is tested again, so the patrol
        // goes on as long as the two stops differ.
        if (StepTowards(target)) {
            co_await engine::Seconds(0.2f);
            target = target == moveTargetRight ? moveTargetLeft : moveTargetRight;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine DeathSquare::EyeMove() {
    if (!eyeOrb) co_return;
    const float radius = 0.28f;
    float depth = eyeOrb->transform().localPosition().z;
    for (;;) {
        // During a chase LookTo steers the pupil, so no random glance may be started.
        if (isMoving) {
            co_await engine::NextFrame();
            continue;
        }
        float a = glm::radians(RND::GetFloat(0, 360));
        // A random point on a circle of radius 0.28 at the pupil's present depth: 0 degrees gives
        // (0, 0.28), 90 degrees gives (0.28, 0). At 6 units/s even the full 0.56 across takes
        // about 0.1 s, well within the wait of at least 1 s below.
        corMoveOrb = StartRoutine(MoveOrb({radius * std::sin(a), radius * std::cos(a), depth}));
        co_await engine::Seconds(RND::GetFloat(1, 3));
        co_await engine::NextFrame();
    }
}

engine::Routine DeathSquare::MoveOrb(Vector3 targetPos) {
    if (deathSquareType == DeathSquareType::AUTO_MOVE || !eyeOrb) co_return;
    const float orbSpeed = 6;
    for (;;) {
        engine::Transform& orb = eyeOrb->transform();
        orb.SetLocalPosition(
            engine::math::MoveTowards(orb.localPosition(), targetPos, orbSpeed * engine::Time::deltaTime));
        if (SamePosition(orb.localPosition(), targetPos)) break;
        co_await engine::NextFrame();
    }
}

engine::Routine DeathSquare::RotateEye() {
    if (!eye) co_return;
    // Drawn once per square, so speed and direction stay constant while it spins.
    float speed = RND::GetFloat(200, 300);
    if (RND::GetInt(0, 1) == 1) speed = -speed;
    for (;;) {
        eye->transform().Rotate({0, 0, speed * engine::Time::deltaTime});
        co_await engine::NextFrame();
    }
}

void DeathSquare::OnSetOff() {
    if (ExtMethods::IsVisible(transform().position()))
        Sounds::NorixSounds::Instance()->PlaySound3D(transform().position(), clipAlert, ALERT_VOLUME);
}

void DeathSquare::LookTo(bool isRight) {
    // Stops the glance or turn in progress first; otherwise two MoveOrb routines would pull the
    // pupil towards different points.
    StopRoutine(corMoveOrb);
    corMoveOrb = StartRoutine(MoveOrb(isRight ? eyeOrbRightLookPos : eyeOrbLeftLookPos));
}

void DeathSquare::SetEyeColor(const engine::Color& color) {
    if (!eye) return;
    if (auto* renderer = eye->GetComponent<engine::MeshRenderer>()) renderer->material.color = color;
}

} // namespace Game
