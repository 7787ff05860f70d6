/*
 * Run commands set the sign of moveSpeed and raise isMove; FixedUpdate turns these into horizontal
 * velocity at every physics step, while vertical speed is left to the physics and to Jump.
 * OnGround, fed by the foot sensor, decides whether a normal jump is allowed and when a requested
 * slow-motion switch goes through. Water, speed-up and slow motion all write to the same
 * moveSpeed.
 */
#include "game/player/Movement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/NorixSounds.h"
#include "game/core/IEye.h"
#include "game/player/BodyControl.h"

#include <cmath>

namespace Game {

using Constants::Directions;
using Constants::GameConstants;

void Movement::Describe(engine::TypeBuilder<Movement>& b) {
    b.Field("eye", &Movement::eye)
        .Field("moveEffect", &Movement::moveEffect)
        .Field("slowMoEffect", &Movement::slowMoEffect)
        .Field("clipLand", &Movement::clipLand)
        .Field("moveSpeed", &Movement::moveSpeed)
        .Field("jumpForce", &Movement::jumpForce)
        .Field("slowMoForce", &Movement::slowMoForce)
        .Op("MoveRight", &Movement::MoveRight)
        .Op("MoveLeft", &Movement::MoveLeft)
        .Op("MoveStop", &Movement::MoveStop)
        .Op("TurnRight", &Movement::TurnRight)
        .Op("TurnLeft", &Movement::TurnLeft)
        .Op("Jump", &Movement::Jump)
        .Op("OnGround", &Movement::OnGround)
        .Op("SetOnWater", &Movement::SetOnWater)
        .Op("SetSlowMoSpeed", &Movement::SetSlowMoSpeed);
}

void Movement::Awake() {
    bodyControl = GetComponentInChildren<BodyControl>();
    rb = GetComponent<engine::Rigidbody>();
}

void Movement::FixedUpdate() {
    // In slow motion jumpForce is doubled, and this extra pull brings the player down sooner.
    if (isSlowMoEnable) rb->AddForce({0, -slowMoForce, 0});
    engine::Vector3 v = rb->velocity();
    // Sideways speed is overwritten at each step, so a push from a collision does not last;
    // without isMove it is held at zero.
    rb->SetVelocity({isMove ? moveSpeed : 0, v.y, v.z});
}

void Movement::MoveRight() {
    // Only the sign changes, so whatever speed water, speed-up or slow motion has set is kept.
    moveSpeed = std::abs(moveSpeed);
    TurnRight();
    isMove = true;
    if (!isGrounded) bodyControl->TurnBody(Direction);
}

void Movement::MoveLeft() {
    moveSpeed = -std::abs(moveSpeed);
    TurnLeft();
    isMove = true;
    if (!isGrounded) bodyControl->TurnBody(Direction);
}

void Movement::MoveStop() {
    // Nothing to do for a player who is not running, so repeated stops are harmless to his
    // velocity.
    if (!isMove) return;
    rb->SetVelocity({0, rb->velocity().y, 0});
    isMove = false;
}

void Movement::TurnRight() {
    Turn(Directions::RIGHT);
}

void Movement::TurnLeft() {
    Turn(Directions::LEFT);
}

void Movement::Turn(Directions direction) {
    // Run commands arrive every frame while a direction is held; only a real change of facing
    // reaches the eye.
    if (Direction == direction) return;
    Direction = direction;
    if (!eye) return;
    if (IEye* target = eye->GetComponent<IEye>())
        target->Turn(direction);
    else if (!eyeMissingLogged_) {
        eyeMissingLogged_ = true;
        engine::Log::Warning("Movement on \"{}\": the eye object \"{}\" has no eye component; it stays put",
                             gameObject().name, eye->name);
    }
}

void Movement::Jump() {
    if (!isGrounded && !IsMultiJump) return;
    if (isMove) bodyControl->TurnBody(Direction);
    engine::Vector3 v = rb->velocity();
    // Replaces the vertical speed instead of adding to it, so a jump in mid-air is as strong as
    // one from the ground. With a jumpForce of 10 and a PowerJump of 1.5 it is 15.
    v.y = jumpForce * PowerJump;
    rb->SetVelocity(v);
    if (PowerJump == 1)
        Sounds::NorixSounds::Instance()->PlaySound(Constants::NorixSoundIndex::JUMP, JUMP_VOLUME);
    else
        Sounds::NorixSounds::Instance()->PlaySound(Constants::NorixSoundIndex::POWER_JUMP, POWER_JUMP_VOLUME,
                                                   POWER_JUMP_PITCH);
}

void Movement::OnGround(bool grounded) {
    // A real landing, not a step onto the next tile of the same floor.
    if (grounded && !isGrounded && rb && rb->velocity().y < -LAND_SPEED)
        Sounds::NorixSounds::Instance()->PlaySound(clipLand, LAND_VOLUME);
    // Changed only after the landing test above, which needs the previous value.
    isGrounded = grounded;
    if (moveEffect) moveEffect->transform().SetLocalPosition({0, grounded ? -0.5f : 0.0f, 0});
    bodyControl->JumpOver();
}

void Movement::SetOnWater(bool onWater) {
    isOnWater = onWater;
    if (onWater)
        moveSpeed = GameConstants::NORIX_SPEED_ON_WATER;
    else
        moveSpeed = isSpeedUp ? GameConstants::NORIX_SPEED_FAST : GameConstants::NORIX_SPEED;
}

void Movement::SetSpeedUp(bool isEnable) {
    isSpeedUp = isEnable;
    // The direction is noted first because SetOnWater overwrites moveSpeed with a constant that
    // does not carry it.
    bool isLeft = moveSpeed < 0;
    SetOnWater(isOnWater);
    if (isLeft) moveSpeed = -moveSpeed;
}

void Movement::SetSlowMoSpeed(bool isEnable) {
    StartRoutine(SlowMoEnable(isEnable));
}

engine::Routine Movement::SlowMoEnable(bool isEnable) {
    // Checked once a frame, so a switch asked for in mid-air takes effect after landing and does
    // not alter the jump under way.
    while (!isGrounded)
        co_await engine::NextFrame();
    engine::Time::timeScale = isEnable ? 0.5f : 1.0f;
    // The step shrinks with the time scale: 0.01 / 0.5 is still 0.02 real seconds, so physics runs
    // as often as before.
    engine::Time::fixedDeltaTime = isEnable ? 0.01f : 0.02f;
    // Twice as fast in a world slowed by half keeps the player's real-time speed.
    float factor = isEnable ? 2.0f : 0.5f;
    // The factors are relative, so on and off must alternate: a speed of 4 becomes 8, then 4
    // again. The sign survives the multiplication.
    moveSpeed *= factor;
    jumpForce *= factor;
    if (moveEffect) moveEffect->SetActive(!isEnable);
    if (slowMoEffect) slowMoEffect->SetActive(isEnable);
    isSlowMoEnable = isEnable;
}

} // namespace Game
