/*
 * Runs a crusher's cycle as two routines that start each other: AutoMove waits out waitTime and
 * starts Move, which drives the head down, strikes, rests, drives it back up and starts AutoMove
 * again. The travel is handed to the shared Piston, which StepHead fills from the fields before
 * each step. SetDeathCoulumn lays out the geometry that the cycle later reads, chiefly the target
 * point and the head's start in world space.
 */
#include "game/traps/DeathCoulumn.h"
#include "game/core/ExtMethods.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/CameraShake.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/traps/StakeGenerator.h"


namespace Game {

void DeathCoulumn::Describe(engine::TypeBuilder<DeathCoulumn>& b) {
    b.Field("prefabDeathCoulumnHitEffect", &DeathCoulumn::prefabDeathCoulumnHitEffect)
        .Field("body", &DeathCoulumn::body)
        .Field("stakeGenerator", &DeathCoulumn::stakeGenerator)
        .Field("targetPoint", &DeathCoulumn::targetPoint)
        .Field("lenght", &DeathCoulumn::lenght)
        .Field("waitTime", &DeathCoulumn::waitTime)
        .Field("deathSpeed", &DeathCoulumn::deathSpeed)
        .Field("backSpeed", &DeathCoulumn::backSpeed)
        .Field("pistonHeadStartPoint", &DeathCoulumn::pistonHeadStartPoint)
        .Field("bodyStartScale", &DeathCoulumn::bodyStartScale);
}

void DeathCoulumn::Awake() {
    audio = GetComponent<engine::AudioSource>();
}

void DeathCoulumn::Start() {
    // The sound setting is read once, so a later change to it does not reach this column.
    isSoundOn = Tarn::DefaultDataControl::Instance()->IsSoundOn();
    SetEffect();
    StartRoutine(AutoMove());
}

void DeathCoulumn::SetDeathCoulumn(const engine::Vector3& groundPos, float rowLenght, int height, float wait,
                                   float downSpeed, float upSpeed) {
    lenght = rowLenght;
    waitTime = wait;
    deathSpeed = downSpeed;
    backSpeed = upSpeed;
    // The two times of 1 have no effect on a STATIC row, which never starts its hide cycle.
    stakeGenerator->SetStake(StakeType::STATIC, lenght, 1, 1);
    bodyStartScale = {lenght, 1, 1};
    if (body) body->transform().SetLocalScale(bodyStartScale);
    engine::Vector3 at = transform().position();
    // The column goes up by height and the target point down by the same amount in local space.
    // With the target a direct child of an unturned, unscaled column, ground 2 and height 6 give a
    // column at 8 and a target at 8 - 6 = 2, back on the ground.
    transform().SetPosition({at.x, groundPos.y + static_cast<float>(height), 0});
    targetPoint->transform().SetLocalPosition({0, -static_cast<float>(height), 0});
    // Taken after the column has moved, so that a head parented to it is stored where it really
    // hangs; the way back and the body's stretch are both measured from this point.
    pistonHeadStartPoint = stakeGenerator->transform().position();
}

void DeathCoulumn::SetEffect() {
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) {
        // Fits the emitter to the row: a length of 4 gives a width of 4 * 0.5 - 0.2 = 1.8 and a
        // rate of 120. The break below limits this to the first particle system found.
        particles->shape.scale = {lenght * 0.5f - 0.2f, 1, 1};
        particles->emissionRate = lenght * 30;
        break;
    }
}

engine::Routine DeathCoulumn::AutoMove() {
    co_await engine::Seconds(waitTime);
    StartRoutine(Move());
}

bool DeathCoulumn::StepHead(const engine::Vector3& target, float speed) {
    // The piston reads its start afresh: level building and tests set the fields after creation.
    piston_ = {body, stakeGenerator, pistonHeadStartPoint, bodyStartScale};
    return piston_.Step(target, speed);
}

engine::Routine DeathCoulumn::Move() {
    // The target is read again each frame, so the head follows it if it moves. Without a head
    // StepHead returns true at once and the loop ends.
    while (!StepHead(targetPoint->transform().position(), deathSpeed))
        co_await engine::NextFrame();
    if (isSoundOn && audio) audio->Play();
    CreateDeathPistonEffect();
    if (IsVisible()) CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    co_await engine::Seconds(STRIKE_REST);
    while (!StepHead(pistonHeadStartPoint, backSpeed))
        co_await engine::NextFrame();
    // The next wait starts only once the head is back, so a full cycle lasts waitTime plus both
    // strokes and the rest.
    StartRoutine(AutoMove());
}

void DeathCoulumn::CreateDeathPistonEffect() {
    Piston::CreateStrikeEffect(prefabDeathCoulumnHitEffect, targetPoint->transform().position(), lenght,
                               EFFECT_LIFETIME);
}

bool DeathCoulumn::IsVisible() const {
    return stakeGenerator && ExtMethods::IsVisible(stakeGenerator->transform().position());
}

} // namespace Game
