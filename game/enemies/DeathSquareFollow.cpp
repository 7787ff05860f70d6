/*
 * Takes a square from launch to destruction through a chain of routines: SetFirstPosition waits
 * for rest and finds the ground, FindPath picks a direction and has SetWayPoints fill wayPoints,
 * and Move works through that list, using Roll for changes of height. The direction and the path
 * are fixed once, so the square does not turn if the player passes it. A timer started at launch
 * runs beside the chain, and both finish in DestroyDeathSquare, where isEnding_ lets the ending
 * happen once.
 */
#include "game/enemies/DeathSquareFollow.h"
#include "game/core/ExtMethods.h"

#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/NorixSounds.h"
#include "game/core/RND.h"
#include "game/player/Norix.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Game {

using Constants::Directions;
using engine::Vector3;

void DeathSquareFollow::Describe(engine::TypeBuilder<DeathSquareFollow>& b) {
    b.Field("prefabDeathSquareFollowDestroy", &DeathSquareFollow::prefabDeathSquareFollowDestroy)
        .Field("body", &DeathSquareFollow::body)
        .Field("cornerRT", &DeathSquareFollow::cornerRT)
        .Field("cornerLT", &DeathSquareFollow::cornerLT)
        .Field("cornerRD", &DeathSquareFollow::cornerRD)
        .Field("cornerLD", &DeathSquareFollow::cornerLD)
        .Field("layerGround", &DeathSquareFollow::layerGround)
        .Field("clipDestroy", &DeathSquareFollow::clipDestroy);
}

DeathSquareFollow* DeathSquareFollow::Create(const engine::TemplateRef& prefab, Vector3 at, float force,
                                             float moveSpeed, float lifeTime, const std::string& owner) {
    engine::GameObject* go = engine::Instantiate(prefab.Get(), at, engine::math::kIdentity);
    auto* square = go ? go->GetComponent<DeathSquareFollow>() : nullptr;
    if (!square) {
        engine::Log::Warning("\"{}\": square template \"{}\" has no DeathSquareFollow", owner, prefab.path);
        // An object made from a template without the component is removed again, so a failed call
        // leaves nothing in the level.
        if (go) engine::Destroy(go);
        return nullptr;
    }
    square->SetDeathSquare(force, moveSpeed, lifeTime);
    return square;
}

void DeathSquareFollow::Awake() {
    rb = GetComponent<engine::Rigidbody>();
}

void DeathSquareFollow::SetDeathSquare(float force, float speed, float lifeTime) {
    if (rb) {
        rb->AddForce(RND::V3(true) * force, engine::ForceMode::Impulse);
        rb->AddTorque(Vector3(0, 0, -1) * force, engine::ForceMode::Impulse);
    }
    // May start before moveSpeed is set below, because it waits first and the speed is not read
    // until Move.
    StartRoutine(SetFirstPosition());
    moveSpeed = speed;
    // The life time counts from launch, so tumbling and settling use up part of it.
    Invoke(&DeathSquareFollow::DestroyDeathSquare, lifeTime);
}

engine::Routine DeathSquareFollow::SetFirstPosition() {
    co_await engine::Seconds(SETTLE_DELAY);
    // Rest means a speed below 0.00001 units/s, compared as a square to save the root. Without a
    // rigid body the wait is skipped.
    while (rb && glm::dot(rb->velocity(), rb->velocity()) >= 1e-10f)
        co_await engine::NextFrame();
    transform().SetRotation(engine::math::kIdentity);
    // From here on the routines set the position themselves, so physics must no longer move the
    // square.
    if (rb) rb->SetKinematic(true);
    engine::RaycastHit hit;
    // The ray is one unit long from the square's centre. The ground it hits becomes the reference
    // against which SetWayPoints notices the first change.
    if (!engine::Physics::Raycast(transform().position(), {0, -1, 0}, hit, 1, layerGround)) {
        DestroyDeathSquare();
        co_return;
    }
    lastRayHitGround = &hit.collider->gameObject();
    StartRoutine(FindPath());
}

float DeathSquareFollow::FindStartPosition() const {
    float x = transform().position().x;
    float low = std::floor(x);
    return x - low > low + 1 - x ? low + 1 : low;
}

engine::Routine DeathSquareFollow::FindPath() {
    norix = engine::FindObjectOfType<Norix>();
    if (!norix) {
        DestroyDeathSquare();
        co_return;
    }
    moveDirection =
        norix->transform().position().x < transform().position().x ? Directions::LEFT : Directions::RIGHT;
    // Half a unit from the rounded x in the crawl direction: x = 2.7 rounds to 3, so the survey
    // starts at 3.5 going right or 2.5 going left.
    float x0 = FindStartPosition() + (moveDirection == Directions::RIGHT ? 0.5f : -0.5f);
    SetWayPoints(lastRayHitGround.get(), {x0, transform().position().y, 0});
    // SetWayPoints may have ended the square on its first cell; Move must not start then.
    if (isEnding_) co_return;
    StartRoutine(Move());
}

Vector3 DeathSquareFollow::Forward() const {
    return moveDirection == Directions::RIGHT ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
}

// Looks down once per cell and adds a pair of way points wherever the ground object changes: the
// edge to slide to, then the climb or fall onto the next ground. The first cell without ground
// ends the survey.
void DeathSquareFollow::SetWayPoints(engine::GameObject* currentGround, Vector3 currentPos) {
    const Vector3 d = Forward();
    bool hasPrevious = false;
    Vector3 previous{0, 0, 0};
    for (int i = 0; i < SURVEY_CELLS; ++i) {
        engine::RaycastHit hit;
        // Starting 20 units up lets the ray meet the top of higher ground; with its length of 50
        // it reaches 30 units below the starting height.
        Vector3 from = currentPos + d * static_cast<float>(i) + Vector3(0, SURVEY_RAY_UP, 0);
        if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, SURVEY_RAY_LENGTH, layerGround)) break;
        engine::GameObject* ground = &hit.collider->gameObject();
        if (ground != currentGround) {
            if (!hasPrevious) {
                // The first cell is already on other ground: nothing to slide along before it.
                DestroyDeathSquare();
                return;
            }
            // Hit points lie on the surface; half a unit more puts the way point at the centre of
            // a one-unit cube standing there.
            wayPoints.emplace_back(previous + Vector3(0, 0.5f, 0), MoveTypes::NORMAL, 0);
            MoveTypes type = previous.y < hit.point.y ? MoveTypes::CLIMB : MoveTypes::FALL;
            // Dividing by 0.9 keeps a height just short of a whole unit from losing a step: 0.99
            // gives 1 and 2 gives 2, while 0.5 gives 0 and so no roll.
            int steps = static_cast<int>(std::abs(hit.point.y - previous.y) / 0.9f);
            wayPoints.emplace_back(hit.point + Vector3(0, 0.5f, 0), type, steps);
            currentGround = ground;
        }
        previous = hit.point;
        hasPrevious = true;
    }
}

engine::Routine DeathSquareFollow::Move() {
    const bool right = moveDirection == Directions::RIGHT;
    const float sign = right ? -1.0f : 1.0f;
    const Vector3 d = Forward();
    // Walks a copy held by the routine, so a change to wayPoints between frames cannot upset the
    // loop.
    for (const WayPoint wp : std::vector<WayPoint>(wayPoints)) {
        if (!norix) {
            DestroyDeathSquare();
            co_return;
        }
        switch (wp.MOVE_TYPE) {
        case MoveTypes::NORMAL:
            while (!engine::math::SamePosition(transform().position(), wp.POINT)) {
                transform().SetPosition(engine::math::MoveTowards(transform().position(), wp.POINT,
                                                                  moveSpeed * engine::Time::deltaTime));
                co_await engine::NextFrame();
            }
            break;
        case MoveTypes::CLIMB:
            for (int j = 0; j < wp.STEP_COUNT; ++j) {
                bool last = j == wp.STEP_COUNT - 1;
                // The last step goes over the top edge, hence the half turn and the move forward.
                // Two steps to the right displace the root by (0, 1, 0) and then (1, 1, 0), one
                // cell along and two up.
                Vector3 step = Vector3(0, 1, 0) + (last ? d : Vector3(0, 0, 0));
                co_await Roll((right ? cornerRT : cornerLT).get(), sign * (last ? 180.0f : 90.0f),
                              moveSpeed * CLIMB_TURN_RATE, step);
            }
            break;
        case MoveTypes::FALL:
            for (int j = 0; j < wp.STEP_COUNT; ++j) {
                // A fall goes over the edge first and then straight down the wall, so the forward
                // move belongs to the first step: two steps to the right give (1, -1, 0) and (0,
                // -1, 0).
                if (j == 0)
                    co_await Roll((right ? cornerRD : cornerLD).get(), sign * 180.0f, FALL_TURN_SPEED,
                                  Vector3(0, -1, 0) + d);
                else
                    co_await Roll((right ? cornerLD : cornerRD).get(), sign * 90.0f, FALL_TURN_SPEED,
                                  Vector3(0, -1, 0));
            }
            break;
        }
    }
    DestroyDeathSquare();
}

engine::Routine DeathSquareFollow::Roll(engine::GameObject* pivot, float degrees, float speed,
                                        Vector3 displacement) {
    if (!pivot || !body) co_return;
    engine::Transform& p = pivot->transform();
    body->transform().SetParent(&p, true);
    float angle = p.eulerAngles().z;
    // The angle is counted in a local variable rather than read back, so a target below 0 or above
    // 360 degrees can still be reached.
    const float target = angle + degrees;
    while (std::abs(target - angle) > 1) {
        angle = engine::math::MoveTowards(angle, target, speed * engine::Time::deltaTime);
        p.SetRotation(engine::math::Euler({0, 0, angle}));
        co_await engine::NextFrame();
    }
    body->transform().SetParent(nullptr, true);
    p.SetLocalRotation(engine::math::kIdentity);
    // The turn is for show; the root makes the real move in one jump. Setting the body upright and
    // back to the root's centre also drops the last degree left by the loop, so errors do not add
    // up over many rolls.
    transform().SetPosition(transform().position() + displacement);
    body->transform().SetRotation(engine::math::kIdentity);
    body->transform().SetParent(&transform(), false);
    body->transform().SetLocalPosition({0, 0, 0});
}

void DeathSquareFollow::DestroyDeathSquare() {
    if (isEnding_) return;
    isEnding_ = true;
    if (IsVisible()) Sounds::NorixSounds::Instance()->PlaySound(clipDestroy, 1, 1);
    // Brings back a body that is still attached to a corner pivot when the timer strikes in the
    // middle of a roll.
    if (body) body->transform().SetParent(&transform(), true);
    ExtMethods::CreateEffect(prefabDeathSquareFollowDestroy, transform().position(), EFFECT_LIFETIME);
    engine::Destroy(&gameObject());
}

bool DeathSquareFollow::IsVisible() const {
    return ExtMethods::IsVisible(transform().position());
}

} // namespace Game
