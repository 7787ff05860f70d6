/*
 * Carries bodies by making them children of the platform while they are in its trigger, so moving
 * the platform moves them too. childObjects lists the bodies taken on, and only those are let go
 * on exit. Derived platforms call StepTowards from their own routines.
 */
#include "game/world/RiderPlatform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Game {

namespace {
const char* const kSensorTag = "Ground Check";
}

engine::Rigidbody* RiderPlatform::RiderBody(engine::Collider& other, bool isEnter) {
    // The sensor stands for its parent's body, so that is what rides. Its interpolation is off
    // between entry and exit, and is switched here even if the body is then refused or not listed.
    if (other.CompareTag(kSensorTag)) {
        engine::Transform* parent = other.transform().parent();
        engine::Rigidbody* body = parent ? parent->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
        if (body)
            body->SetInterpolation(isEnter ? engine::RigidbodyInterpolation::None
                                           : engine::RigidbodyInterpolation::Interpolate);
        return body;
    }
    return other.gameObject().GetComponent<engine::Rigidbody>();
}

void RiderPlatform::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* body = RiderBody(other, true);
    // Riders destroyed while carried never report leaving.
    std::erase_if(childObjects, [](const engine::Ref<engine::Rigidbody>& r) { return !r; });
    // A body already listed, for instance one entering with a second collider, is not added twice.
    if (!body || std::find(childObjects.begin(), childObjects.end(), body) != childObjects.end()) return;
    // Only what the physics moves rides: two platforms crossing must not take each other along (or, each
    // parenting the other, make a loop).
    if (body->isKinematic() || transform().IsChildOf(body->transform())) return;
    body->transform().SetParent(&transform());
    childObjects.push_back(body);
}

void RiderPlatform::OnTriggerExit(engine::Collider& other) {
    engine::Rigidbody* body = RiderBody(other, false);
    if (!body) return;
    auto it = std::find(childObjects.begin(), childObjects.end(), body);
    // A body refused on entry was never listed, so its parent is left alone.
    if (it == childObjects.end()) return;
    childObjects.erase(it);
    body->transform().SetParent(nullptr);
}

bool RiderPlatform::StepTowards(const engine::Vector3& target, float speed) {
    engine::Transform& t = transform();
    // The step is scaled by frame time: speed 5 over a 0.02 second frame moves at most 0.1 units.
    t.SetPosition(engine::math::MoveTowards(t.position(), target, speed * engine::Time::deltaTime));
    return engine::math::SamePosition(t.position(), target);
}

} // namespace Game
