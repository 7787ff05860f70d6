/*
 * Runs the watcher on coroutines that share the fields of Thing: Move slides the body towards
 * targetMovePos, Search turns the head and decides when interest lapses, and Shot spawns bullets.
 * SetNorixInFOW and SetNorixInvisible feed in what the view cone saw, and IsEngaged, true while he
 * is seen or remembered, picks between patrol and pursuit in both Move and Search. Start launches
 * these loops only after checking the body, head and track ends, because the loops use them
 * without checking again.
 */
#include "game/enemies/Thing.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/core/RND.h"
#include "game/enemies/BulletThing.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/player/Norix.h"

#include <glm/geometric.hpp>

namespace Game {

using engine::Vector3;

void Thing::Describe(engine::TypeBuilder<Thing>& b) {
    b.Field("prefabBulletThing", &Thing::prefabBulletThing)
        .Field("prefabThingPositionController", &Thing::prefabThingPositionController)
        .Field("body", &Thing::body)
        .Field("box", &Thing::box)
        .Field("pointA", &Thing::pointA)
        .Field("pointB", &Thing::pointB)
        .Field("moveSpeed", &Thing::moveSpeed)
        .Field("searchSpeed", &Thing::searchSpeed)
        .Field("searchAngle", &Thing::searchAngle)
        .Field("layerMovementPositionControl", &Thing::layerMovementPositionControl)
        .Field("startDirection", &Thing::startDirection)
        .Field("isMove", &Thing::isMove)
        .Field("isSearch", &Thing::isSearch)
        .Field("memoryDuration", &Thing::memoryDuration)
        .Field("bulletSpeed", &Thing::bulletSpeed)
        .Field("shotDuration", &Thing::shotDuration);
}

void Thing::Start() {
    if (!body || !box || !pointA || !pointB) {
        engine::Log::Warning("\"{}\": a watcher needs its body, head and both track ends; it stays idle",
                             gameObject().name);
        return;
    }
    // The order matters from here: the controller volume is made before Move starts, since Move
    // accepts ray hits on that volume alone.
    SetThingSound();
    CreateThingPositionController();
    switch (startDirection) {
    case Constants::Directions::RIGHT:
        targetMovePos = pointA->transform().position();
        break;
    case Constants::Directions::LEFT:
        targetMovePos = pointB->transform().position();
        break;
    case Constants::Directions::NONE:
        targetMovePos = RandomEnd();
        break;
    }
    // Stops earlier loops before new ones start, so that two never drive the same body or head.
    StopRoutine(corMove);
    StopRoutine(corSearch);
    if (isMove) corMove = StartRoutine(Move());
    if (isSearch) corSearch = StartRoutine(Search());
}

// Plays the source once at start if sound is on; a setting changed later is not picked up here.
void Thing::SetThingSound() {
    if (!Tarn::DefaultDataControl::Instance()->IsSoundOn()) return;
    if (auto* source = gameObject().GetComponentInChildren<engine::AudioSource>()) source->Play();
}

void Thing::CreateThingPositionController() {
    if (!prefabThingPositionController) return;
    engine::Transform& head = box->transform();
    engine::GameObject* controller =
        engine::Instantiate(prefabThingPositionController.Get(), head.position(), head.rotation());
    if (!controller) return;
    // Kept even if the object has no BoxCollider, because Move compares the struck object with
    // this one to tell its own track volume from others.
    thingPositionController = controller;
    // The volume is stretched along its own x axis to the length of the track: ends at x = -4 and
    // x = 4 give a size of 8 by 1 by 1.
    float length = glm::distance(pointA->transform().position(), pointB->transform().position());
    if (auto* volume = controller->GetComponent<engine::BoxCollider>()) volume->SetSize({length, 1, 1});
}

engine::Routine Thing::Move() {
    for (;;) {
        engine::Transform& t = body->transform();
        if (IsEngaged() && norix) {
            // The point of the track straight along the body's up axis from the player.
            engine::RaycastHit hit;
            // Triggers must count as hits for the track volume to be found if it is one. If the
            // ray meets nothing, or something other than this watcher's own volume, targetMovePos
            // stays as it was and the body goes on to the last known point. The half unit is added
            // along the head's up axis, not the body's.
            if (engine::Physics::Raycast(norix->transform().position(), t.up(), hit, TRACK_RAY_LENGTH,
                                         layerMovementPositionControl,
                                         engine::QueryTriggerInteraction::Collide) &&
                thingPositionController && &hit.collider->gameObject() == thingPositionController.get())
                targetMovePos = hit.point + box->transform().up() * 0.5f;
        } else if (engine::math::SamePosition(t.position(), targetMovePos)) {
            // Reached on arrival at the target. A target at pointA sends the body to pointB; any
            // other target, including a spot in mid-track, sends it to pointA.
            Vector3 a = pointA->transform().position();
            targetMovePos = engine::math::SamePosition(targetMovePos, a) ? pointB->transform().position() : a;
        }
        // The step is scaled by frame time, so at moveSpeed 10 a frame of 0.02 s moves the body at
        // most 0.2 units, and it never overshoots the target.
        t.SetPosition(
            engine::math::MoveTowards(t.position(), targetMovePos, moveSpeed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

// Besides sweeping, this loop alone counts down the memory and drops a dead or vanished player, so
// Move and Shot depend on it to end an engagement.
engine::Routine Thing::Search() {
    const engine::Quaternion right = engine::math::Euler({0, 0, searchAngle});
    const engine::Quaternion left = engine::math::Euler({0, 0, -searchAngle});
    engine::Quaternion target = right;
    for (;;) {
        engine::Transform& head = box->transform();
        if (!IsEngaged()) {
            // With the defaults, a full sweep from -20 to 20 degrees at 5 degrees per second takes
            // 8 seconds.
            head.SetLocalRotation(engine::math::RotateTowards(head.localRotation(), target,
                                                              searchSpeed * engine::Time::deltaTime));
            if (engine::math::SameRotation(head.localRotation(), target))
                target = target == right ? left : right;
        } else if (!norix || norix->IsDeath) {
            // Both calls are needed: the first ends the firing, the second clears the flags so
            // that IsEngaged turns false and the sweep resumes next frame.
            StopShot();
            ForgetNorix();
        } else {
            // The vector runs from the player to the head, because the head looks along its
            // negative up axis; pointing up away from him makes it face him.
            Vector3 toHead = head.position() - norix->transform().position();
            head.SetUp(
                engine::math::MoveTowards(head.up(), toHead, HEAD_TURN_SPEED * engine::Time::deltaTime));
            if (isThingRemember) {
                elapsedTimeForMemeoryDuration += engine::Time::deltaTime;
                if (elapsedTimeForMemeoryDuration >= memoryDuration) {
                    isThingRemember = false;
                    elapsedTimeForMemeoryDuration = 0;
                    // Without a new target the body would finish its way to his last place and
                    // then always turn to pointA; the random end makes the return unpredictable.
                    targetMovePos = RandomEnd();
                }
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine Thing::Shot(engine::Ref<engine::GameObject> target) {
    for (;;) {
        // The wait comes before the shot, so the first bullet is delayed too. With shotDuration 2
        // it lies between 0.1 and 2.1 seconds; the added minimum keeps the loop from firing
        // without pause.
        co_await engine::Seconds(RND::GetFloat(0, shotDuration) + SHOT_MIN_WAIT);
        // Checked after the wait because the target or the head may have gone meanwhile.
        if (!target || !box) co_return;
        Vector3 from = box->transform().position();
        Vector3 to = target->transform().position() - from;
        // Normalizing a vector of no length would divide by zero, so a target right at the muzzle
        // gives a zero direction instead.
        Vector3 dir = glm::length(to) < 1e-5f ? Vector3(0, 0, 0) : glm::normalize(to);
        engine::GameObject* shot =
            engine::Instantiate(prefabBulletThing.Get(), from, engine::math::kIdentity);
        auto* bullet = shot ? shot->GetComponent<BulletThing>() : nullptr;
        if (!bullet) {
            engine::Log::Error("\"{}\": watcher shot template \"{}\" has no BulletThing", gameObject().name,
                               prefabBulletThing.path);
            if (shot) engine::Destroy(shot);
            co_return;
        }
        bullet->Shot(dir, bulletSpeed);
    }
}

// The cone calls this on every look, not just on changes, so isNorixInFOW holds the previous
// answer and only its edges start or stop firing. While he is invisible, reports are dropped whole
// and the stored state stays put.
void Thing::SetNorixInFOW(engine::GameObject* norixObject, bool isInFOW) {
    if (isNorixInvisible) return;
    if (isInFOW) {
        // The tagged object lies below the one with Norix, hence the search upwards. The reference
        // is kept when he leaves the cone, so that Move and Search can follow him from memory.
        norix = norixObject ? norixObject->GetComponentInParent<Norix>() : nullptr;
        if (!isNorixInFOW) {
            StopShot();
            corShot = StartRoutine(Shot(norixObject));
            isThingRemember = false;
        }
    } else if (isNorixInFOW) {
        isThingRemember = true;
        elapsedTimeForMemeoryDuration = 0;
        StopShot();
    }
    isNorixInFOW = isInFOW;
}

void Thing::SetNorixInvisible(bool isInvisible) {
    // Only the step from visible to invisible during a sighting ends it, and at once, with no
    // memory phase. A memory already running is left to run out in Search.
    if (isInvisible && !isNorixInvisible && isNorixInFOW) {
        isNorixInFOW = false;
        isThingRemember = false;
        StopShot();
    }
    isNorixInvisible = isInvisible;
}

Vector3 Thing::RandomEnd() const {
    return RND::Value() > 0.5f ? pointA->transform().position() : pointB->transform().position();
}

void Thing::StopShot() {
    StopRoutine(corShot);
}

void Thing::ForgetNorix() {
    isNorixInFOW = false;
    isThingRemember = false;
    elapsedTimeForMemeoryDuration = 0;
}

} // namespace Game
