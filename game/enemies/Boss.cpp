/*
 * Drives the boss with routines on its own object. Resume starts a search for the player, which
 * hands over to three parallel loops that drift, watch and attack, and Stop ends them all
 * together. The loops share norix, so the search must have filled it before they start.
 */
#include "game/enemies/Boss.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/GameConstants.h"
#include "game/core/RND.h"
#include "game/player/Norix.h"

#include <glm/geometric.hpp>

namespace Game {

using engine::Vector3;

void Boss::Resume() {
    if (isActing_) return;
    isActing_ = true;
    StartRoutine(FindNorix());
}

void Boss::Stop() {
    // Ends the search as well as the loops; clearing the flag afterwards is what lets a later
    // Resume start again.
    StopAllRoutines();
    isActing_ = false;
}

engine::Routine Boss::FindNorix() {
    for (;;) {
        // A player from before a death has been destroyed: only a live one counts.
        if (norix) {
            StartRoutine(Move());
            StartRoutine(LookToNorix());
            StartRoutine(Attack());
            co_return;
        }
        // A player found here is used on the next pass, one FIND_INTERVAL later.
        if (engine::GameObject* tagged = engine::FindWithTag("Norix"))
            norix = tagged->GetComponentInParent<Norix>();
        co_await engine::Seconds(FIND_INTERVAL);
    }
}

engine::Routine Boss::Move() {
    if (!norix) co_return;
    moveSpeed = RND::GetFloat(moveSpeedMin, moveSpeedMax);
    // With moveDistanceMax 15, a player at x = 40 and an offset of -6, this leg ends at x = 34,
    // even if he moves on meanwhile.
    float offset = RND::GetFloat(-moveDistanceMax, moveDistanceMax);
    targetPos = norix->transform().position() + Vector3(offset, 0, 0);
    targetPos.y = transform().position().y;
    for (;;) {
        engine::Transform& t = transform();
        if (engine::math::SamePosition(t.position(), targetPos)) {
            StartRoutine(Move());
            co_return;
        }
        t.SetPosition(
            engine::math::MoveTowards(t.position(), targetPos, moveSpeed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

engine::Routine Boss::LookToNorix() {
    for (;;) {
        // The cast drops the fraction of z before comparing, so 2.7 counts as 2.
        if (norix && eye &&
            static_cast<int>(norix->transform().position().z) !=
                Constants::GameConstants::NORIX_DEATH_POS_Z) {
            Vector3 to = norix->transform().position() - eye->transform().position();
            Vector3 dir = glm::length(to) < 1e-5f ? Vector3(0, 0, 0) : glm::normalize(to);
            // The eye's down axis faces the player, hence the minus.
            eye->transform().SetUp(-dir);
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Boss::Attack() {
    co_await engine::Seconds(FIRST_ATTACK_DELAY);
    for (;;) {
        // A broken shot template is told once; the boss goes on drifting and watching.
        if (!norix || !CreateBullet()) co_return;
        co_await engine::Seconds(RND::GetFloat(attackDurationMin, attackDurationMax));
    }
}

} // namespace Game
