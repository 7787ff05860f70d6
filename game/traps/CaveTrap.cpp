/*
 * Drives the trap as a chain of routines. SetCaveTrap draws the wait and both speeds and starts
 * Create, which sizes the parts, measures the passage, parks the jaws and starts AutoMove. From
 * then on AutoMove and Move start each other in turn until IsLocked ends the cycle after a strike.
 * The two pistons share targetPoint as their meeting place, and each returns to the headStart
 * recorded when it was parked.
 */
#include "game/traps/CaveTrap.h"
#include "game/core/ExtMethods.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraShake.h"
#include "game/core/RND.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/traps/CaveTrapLock.h"
#include "game/traps/StakeGenerator.h"

#include <algorithm>
#include <cmath>

namespace Game {

using engine::Vector3;

void CaveTrap::Describe(engine::TypeBuilder<CaveTrap>& b) {
    b.Field("prefabDeathCoulumnHitEffect", &CaveTrap::prefabDeathCoulumnHitEffect)
        .Field("trapTop", &CaveTrap::trapTop)
        .Field("trapBottom", &CaveTrap::trapBottom)
        .Field("fillEmptyArea", &CaveTrap::fillEmptyArea)
        .Field("stakeGeneratorTop", &CaveTrap::stakeGeneratorTop)
        .Field("stakeGeneratorBottom", &CaveTrap::stakeGeneratorBottom)
        .Field("controlPointL", &CaveTrap::controlPointL)
        .Field("controlPointR", &CaveTrap::controlPointR)
        .Field("caveTrapLock", &CaveTrap::caveTrapLock)
        .Field("layerGround", &CaveTrap::layerGround);
}

void CaveTrap::Awake() {
    audio = GetComponent<engine::AudioSource>();
}

void CaveTrap::SetCaveTrap() {
    if (isCreated) return;
    isCreated = true;
    // Drawn once per trap, like the speeds below: every cycle of the same trap keeps the same
    // rhythm.
    waitTime = GetWaitTime();
    deathSpeed =
        deathSpeeds[static_cast<size_t>(RND::GetInt(0, static_cast<int>(deathSpeeds.size()), false))];
    backSpeed = RND::GetFloat(backSpeedMin, backSpeedMax);
    StartRoutine(Create());
}

float CaveTrap::GetWaitTime() const {
    // Two indices share a row, and everything from 6 up uses the last one. Index 4, for example,
    // gives row 2 and a wait between 0.8 and 1.25 seconds.
    size_t k = CaveTrapIndex <= 1 ? 0 : CaveTrapIndex <= 3 ? 1 : CaveTrapIndex <= 5 ? 2 : 3;
    return RND::GetFloat(waitTimeMins[k], waitTimeMaxs[k]);
}

float CaveTrap::GetDistance(const Vector3& startPos, const Vector3& direction) const {
    // Rounds down, so a hit at 7.6 counts as 7. A real hit cannot exceed RAY_LENGTH, 100, and so
    // is never mistaken for NO_GROUND, 1000.
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(startPos, direction, hit, RAY_LENGTH, layerGround))
        return std::floor(hit.distance);
    return NO_GROUND;
}

engine::Routine CaveTrap::Create() {
    // fillEmptyArea and caveTrapLock are left out of this check because they are optional; each is
    // tested where it is used.
    if (!trapTop || !trapBottom || !stakeGeneratorTop || !stakeGeneratorBottom || !controlPointL ||
        !controlPointR) {
        engine::Log::Warning("\"{}\": a cave trap needs both jaws, both stake rows and both end points",
                             gameObject().name);
        co_return;
    }
    const float length = static_cast<float>(Lenght);
    trapTop->transform().SetLocalScale({length, 1, 2});
    trapBottom->transform().SetLocalScale({length, 1, 2});
    for (StakeGenerator* row : {stakeGeneratorTop.get(), stakeGeneratorBottom.get()})
        row->SetStake(StakeType::STATIC, length, 0, 0);
    top_.body = trapTop;
    bottom_.body = trapBottom;
    top_.head = stakeGeneratorTop;
    bottom_.head = stakeGeneratorBottom;
    top_.bodyStartScale = bottom_.bodyStartScale = {length, 1, 1};
    engine::Transform& self = transform();
    // The end points move outwards by half the width, 3 units each for a width of 6, so the rays
    // measure at the edges of the jaws.
    controlPointL->transform().SetPosition(controlPointL->transform().position() -
                                           self.right() * (length / 2));
    controlPointR->transform().SetPosition(controlPointR->transform().position() +
                                           self.right() * (length / 2));
    co_await engine::NextFrame();

    const Vector3 up = self.up();
    float roofs[2], floors[2];
    int i = 0;
    for (engine::GameObject* end : {controlPointL.get(), controlPointR.get()}) {
        roofs[i] = GetDistance(end->transform().position(), up);
        floors[i] = GetDistance(end->transform().position(), -up);
        ++i;
    }
    // NO_GROUND is larger than any measured distance, so the maximum alone reveals a miss at
    // either end.
    const float roofMin = std::min(roofs[0], roofs[1]), roofMax = std::max(roofs[0], roofs[1]);
    const float floorMin = std::min(floors[0], floors[1]), floorMax = std::max(floors[0], floors[1]);
    // Without a roof and a floor over both ends the jaws would park a long way off and sweep through
    // the level; a trap placed out of its cave stays out of play instead.
    if (roofMax == NO_GROUND || floorMax == NO_GROUND) {
        engine::Log::Warning(
            "\"{}\": no ground above or below one end of the cave trap; the trap is left out",
            gameObject().name);
        // Leaving here means AutoMove never starts and the lock gate is never activated or
        // configured.
        for (engine::GameObject* part : {trapTop.get(), trapBottom.get(), &stakeGeneratorTop->gameObject(),
                                         &stakeGeneratorBottom->gameObject()})
            part->SetActive(false);
        co_return;
    }
    co_await engine::NextFrame();

    // Halfway between the nearest roof and the nearest floor. With the ends level with the trap, 8
    // above and 4 below move the point up by 2, leaving 6 on both sides.
    targetPoint = self.position() + up * ((roofMin - floorMin) / 2);
    // The upper jaw follows the nearer roof, so it does not enter the lower part of an uneven
    // ceiling; the lower jaw follows the deeper floor. Both stop one unit short: distances of 8
    // and 5 give moves of 7 up and 4 down.
    for (engine::Transform* t : {&trapTop->transform(), &stakeGeneratorTop->transform()})
        t->SetPosition(t->position() + up * (roofMin - 1));
    for (engine::Transform* t : {&trapBottom->transform(), &stakeGeneratorBottom->transform()})
        t->SetPosition(t->position() - up * (floorMax - 1));
    if (fillEmptyArea) {
        fillEmptyArea->transform().SetPosition(trapTop->transform().position());
        // Covers the step between the two roof heights: roofs at 10 and 8 give a height of 2.5.
        // The extra 0.5 remains when both are equal.
        fillEmptyArea->transform().SetLocalScale({length, roofMax - roofMin + 0.5f, 2});
    }
    // Recorded only after parking, since Move pulls the jaws back to these points; taken earlier,
    // they would send the jaws back to their unparked places.
    top_.headStart = stakeGeneratorTop->transform().position();
    bottom_.headStart = stakeGeneratorBottom->transform().position();
    // Read once at setup, so a later change of the sound setting does not reach this trap.
    isSoundOn = Tarn::DefaultDataControl::Instance()->IsSoundOn();
    if (caveTrapLock) {
        engine::Transform& gate = caveTrapLock->transform();
        // Needs targetPoint, so the gate is placed after the measuring.
        gate.SetPosition(targetPoint + self.right() * LOCK_DISTANCE);
        gate.SetLocalScale({1, 40, 1});
        caveTrapLock->gameObject().SetActive(true);
        caveTrapLock->ParentGroundCreateIndex = ParentGroundCreateIndex;
        caveTrapLock->IsLockedTrap = IsLockTrapWhenPass;
    }
    StartRoutine(AutoMove());
}

engine::Routine CaveTrap::AutoMove() {
    co_await engine::Seconds(waitTime);
    StartRoutine(Move());
}

engine::Routine CaveTrap::Move() {
    for (;;) {
        // Both steps run before the test. Written inside the condition, && would skip the lower
        // jaw in each frame where the upper one has not arrived.
        bool topThere = top_.Step(targetPoint, deathSpeed);
        bool bottomThere = bottom_.Step(targetPoint, deathSpeed);
        if (topThere && bottomThere) break;
        co_await engine::NextFrame();
    }
    if (isSoundOn && audio) audio->Play();
    CreateDeathPistonEffect();
    if (IsVisible()) CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    // Checked after the strike, so a gate passed during the wait or the approach keeps the jaws
    // shut from this strike on. One passed during the pull-back takes effect at the next strike.
    if (IsLocked) co_return;
    co_await engine::Seconds(STRIKE_REST);
    for (;;) {
        bool topBack = top_.Step(top_.headStart, backSpeed);
        bool bottomBack = bottom_.Step(bottom_.headStart, backSpeed);
        if (topBack && bottomBack) break;
        co_await engine::NextFrame();
    }
    // Starts a new routine and lets this one end, so one cycle is under way at a time.
    StartRoutine(AutoMove());
}

void CaveTrap::CreateDeathPistonEffect() {
    Piston::CreateStrikeEffect(prefabDeathCoulumnHitEffect, targetPoint, static_cast<float>(Lenght),
                               EFFECT_LIFETIME);
}

bool CaveTrap::IsVisible() const {
    return ExtMethods::IsVisible(targetPoint);
}

} // namespace Game
