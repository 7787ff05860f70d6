#include "game/enemies/AreaChaser.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/player/Norix.h"

namespace Game {

using engine::Vector3;
using engine::math::SamePosition;

namespace {
// Moves a marker to its configured place, reads it back and lets it go; without a marker the place is used.
Vector3 TakeMarker(engine::Ref<engine::GameObject>& marker, const Vector3& place) {
    if (!marker) return place;
    marker->transform().SetPosition(place);
    Vector3 at = marker->transform().position();
    engine::Destroy(marker.get());
    marker = nullptr;
    return at;
}
} // namespace

void AreaChaser::SetMoveTargets() {
    moveTargetRight = TakeMarker(pointR, pointRPos) + Vector3(-1, 0, 0);
    moveTargetLeft = TakeMarker(pointL, pointLPos) + Vector3(1, 0, 0);
}

void AreaChaser::SetNorixInArea(Norix* player) {
    if (isMoving || !IsSensing() || !player) return;
    norix = player;
    isMoving = true;
    isNorixInArea = true;
    bool isRight = IsNorixOnRight();
    OnDash(isRight);
    OnSetOff();
    MoveToNorix(isRight);
}

void AreaChaser::SetNorixOutArea() {
    isNorixInArea = false;
}

void AreaChaser::MoveToNorix(bool isMoveRight) {
    StopForDash();
    isOnStartPos = false;
    corMove = StartRoutine(Move(isMoveRight ? moveTargetRight : moveTargetLeft));
}

void AreaChaser::StopForDash() {
    StopRoutine(corMove);
}

engine::Routine AreaChaser::Move(Vector3 targetPos) {
    for (;;) {
        while (!StepTowards(targetPos))
            co_await engine::NextFrame();
        isMoving = false;
        // A player destroyed inside the area never reports leaving it.
        if (isNorixInArea && !norix) isNorixInArea = false;
        if (!isNorixInArea) break;
        // Dash again towards the player's present side. Looping here rather than restarting the routine
        // keeps a dash onto the stop the chaser already stands on from calling itself without end; such a
        // dash is looked at again in the next frame.
        bool isRight = IsNorixOnRight();
        isMoving = true;
        OnDash(isRight);
        isOnStartPos = false;
        targetPos = isRight ? moveTargetRight : moveTargetLeft;
        if (SamePosition(transform().position(), targetPos)) co_await engine::NextFrame();
    }
    if (isOnStartPos) co_return;
    co_await engine::Seconds(1);
    isOnStartPos = true;
    while (!StepTowards(startPos))
        co_await engine::NextFrame();
}

bool AreaChaser::StepTowards(const Vector3& target) {
    engine::Transform& t = transform();
    t.SetPosition(engine::math::MoveTowards(t.position(), target, moveSpeed * engine::Time::deltaTime));
    return SamePosition(t.position(), target);
}

bool AreaChaser::IsNorixOnRight() const {
    return norix->transform().position().x > transform().position().x;
}

} // namespace Game
