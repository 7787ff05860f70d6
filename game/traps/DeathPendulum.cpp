/*
 * Turns a pivot by an angle read from one of three curves. Start sets the stick's texture tiling,
 * lets SetPendulum pick the curve and its time divider, then starts Move, which advances
 * elapsedTime each frame and writes the angle to the pivot. SetPendulum has to run before Move,
 * because Move dereferences the curve pointer set there.
 */
#include "game/traps/DeathPendulum.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Game {

void DeathPendulum::Describe(engine::TypeBuilder<DeathPendulum>& b) {
    b.Field("center", &DeathPendulum::center)
        .Field("stick", &DeathPendulum::stick)
        .Field("head", &DeathPendulum::head)
        .Field("speed", &DeathPendulum::speed)
        .Field("limitAngle", &DeathPendulum::limitAngle)
        .Field("delay", &DeathPendulum::delay)
        .Field("stickLenght", &DeathPendulum::stickLenght)
        .Field("curveLoop", &DeathPendulum::curveLoop)
        .Field("curveRotateClockwise", &DeathPendulum::curveRotateClockwise)
        .Field("curveRotateCounterClockwise", &DeathPendulum::curveRotateCounterClockwise)
        .Field("pendulumType", &DeathPendulum::pendulumType);
}

void DeathPendulum::Start() {
    SetStickMaterial();
    SetPendulum();
    StartRoutine(Move());
}

void DeathPendulum::SetStickMaterial() {
    if (!stick) return;
    // Tiling grows with the stick, five repeats per unit, so the texture keeps its density: a
    // length of 4 gives 20.
    if (auto* mesh = stick->GetComponentInChildren<engine::MeshRenderer>())
        mesh->material.tiling = {1, stickLenght * 5};
}

void DeathPendulum::SetPendulum() {
    elapsedTime = 0;
    switch (pendulumType) {
    case PendulumType::LOOP:
        // The pointer refers to this object's own field, not to a copy, so later edits of the
        // curve show in the swing.
        curve = &curveLoop;
        break;
    case PendulumType::ROTATE_CLOCKWISE:
        curve = &curveRotateClockwise;
        break;
    case PendulumType::ROTATE_COUNTER_CLOCKWISE:
        curve = &curveRotateCounterClockwise;
        break;
    }
    // At speed 1.5 a LOOP pendulum moves 0.15 curve units per second and a rotating one 0.3.
    speedMultipler = pendulumType == PendulumType::LOOP ? LOOP_SPEED_DIVIDER : ROTATE_SPEED_DIVIDER;
}

// Wraps time into the keyed range. With keys from 1 to 3, time 6 gives fmod(5, 2) = 1 and reads
// the curve at 2; time 0 gives -1, raised by the span to 1, and also reads at 2. Curves with fewer
// than two keys or no span are evaluated directly, as fmod by zero would give NaN.
float DeathPendulum::EvaluateLooped(const engine::AnimationCurve& c, float time) {
    if (c.keys.size() < 2) return c.Evaluate(time);
    float start = c.keys.front().time;
    float span = c.keys.back().time - start;
    if (span <= 0) return c.Evaluate(time);
    float t = std::fmod(time - start, span);
    if (t < 0) t += span;
    return c.Evaluate(start + t);
}

engine::Routine DeathPendulum::Move() {
    co_await engine::Seconds(delay);
    for (;;) {
        elapsedTime += engine::Time::deltaTime * speed / speedMultipler;
        angle = limitAngle * EvaluateLooped(*curve, elapsedTime);
        if (center) center->transform().SetLocalEulerAngles({0, 0, angle});
        co_await engine::NextFrame();
    }
}

void DeathPendulum::SetLenght() {
    if (stick) stick->transform().SetLocalScale({0.1f, stickLenght, 0.5f});
    if (head) head->transform().SetLocalPosition({0, -stickLenght, 0});
}

} // namespace Game
