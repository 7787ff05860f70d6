/*
 * Turns the box's sideways travel into scales for its linked targets. Start records the box's x
 * and, through SetTargetScales, one entry per target in four lists that share the index of
 * targetObjects. Contact with Norix starts a routine that calls SetTargetObjects every frame, and
 * the end of contact stops it, leaving the targets at their last scale.
 */
#include "game/world/Box3D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/player/Norix.h"

#include <algorithm>

namespace Game {

void Box3D::Describe(engine::TypeBuilder<Box3D>& b) {
    b.Field("targetObjects", &Box3D::targetObjects);
}

void Box3D::Start() {
    startPosX = transform().position().x;
    isTargetAvailable = !targetObjects.empty();
    SetTargetScales();
}

// The four lists must stay equally long and in the order of targetObjects, so a missing target
// still gets an entry: scale (1, 1, 1) and a null collider.
void Box3D::SetTargetScales() {
    targetStartScale.clear();
    scaleMultiples.clear();
    directionMultiples.clear();
    targetColliders.clear();
    for (TargetObjects& t : targetObjects) {
        targetStartScale.push_back(t.target ? t.target->transform().localScale() : engine::Vector3(1, 1, 1));
        directionMultiples.push_back(t.scaleUpDirection == Constants::Directions::LEFT ? -1.0f : 1.0f);
        switch (t.targetScale) {
        case TargetScale::WIDTH:
            scaleMultiples.emplace_back(1, 0);
            break;
        case TargetScale::HEIGHT:
            scaleMultiples.emplace_back(0, 1);
            break;
        case TargetScale::BOTH:
            scaleMultiples.emplace_back(1, 1);
            break;
        }
        targetColliders.emplace_back(t.target ? t.target->GetComponentInChildren<engine::BoxCollider>(true)
                                              : nullptr);
        // A speed of 0 would hold the target still however far the box went, so it is replaced by
        // 1 in the target's own settings.
        if (t.scaleSpeed == 0) t.scaleSpeed = 1;
    }
}

bool Box3D::IsNorix(const engine::Collision& collision) {
    return collision.gameObject && collision.gameObject->GetComponent<Norix>();
}

void Box3D::OnCollisionEnter(const engine::Collision& collision) {
    if (!isTargetAvailable || !IsNorix(collision)) return;
    // Stopping the earlier routine first keeps a second contact from leaving two loops running.
    StopRoutine(corScales);
    corScales = StartRoutine(StartScales());
}

void Box3D::OnCollisionExit(const engine::Collision& collision) {
    if (IsNorix(collision)) StopRoutine(corScales);
}

engine::Routine Box3D::StartScales() {
    for (;;) {
        SetTargetObjects();
        co_await engine::NextFrame();
    }
}

// Each scale is worked out from the recorded start scale, not the current one, so nothing
// accumulates over frames and pushing the box back undoes the change.
void Box3D::SetTargetObjects() {
    // Targets are read before the first frame; a list changed since is read again.
    if (targetStartScale.size() != targetObjects.size()) SetTargetScales();
    float travelled = transform().position().x - startPosX;
    for (size_t i = 0; i < targetObjects.size(); ++i) {
        const TargetObjects& t = targetObjects[i];
        if (!t.target) continue;
        // Box moved from x 10 to 12, scaleSpeed 0.5, direction LEFT: d = 2 * 0.5 * -1 = -1. A
        // WIDTH target that started at (3, 2) becomes (2, 2) if its limits allow.
        float d = travelled * t.scaleSpeed * directionMultiples[i];
        auto clamp = [&t](float v) {
            return v < t.minScale ? t.minScale : (v > t.maxScale ? t.maxScale : v);
        };
        const engine::Vector3& start = targetStartScale[i];
        // Both axes pass through the limits, so minScale and maxScale also bound the axis whose
        // factor is 0.
        engine::Vector3 scale{clamp(start.x + d * scaleMultiples[i].first),
                              clamp(start.y + d * scaleMultiples[i].second), start.z};
        t.target->transform().SetLocalScale(scale);
        if (targetColliders[i]) targetColliders[i]->SetEnabled(scale.x != 0 && scale.y != 0);
    }
}

} // namespace Game
