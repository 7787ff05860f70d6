/*
 * Forwards game code's physics settings and queries to the physics world of the current runtime.
 * World looks that system up at each call, so no state is kept here and the calls need a current
 * runtime. The default layer mask is the exception: it can be built without one.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& World() {
    return Runtime::Current().GetSystem<PhysicsWorld>();
}
} // namespace

// Starts from all layers and clears a single bit: if the named layer had index 2, bit 2 would be
// cleared. Without a current runtime, or with a negative index, the mask stays full. As a default
// argument it is worked out anew at each call that omits the mask.
LayerMask Physics::DefaultRaycastLayers() {
    LayerMask mask = LayerMask::Everything();
    int ignored = Runtime::HasCurrent() ? Runtime::Current().project().LayerIndex("Ignore Raycast") : -1;
    if (ignored >= 0) mask.value &= ~(1u << ignored);
    return mask;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    // The null pointer stands for the hit record, as this overload returns only whether something
    // was hit.
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    World().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return World().IsIgnored(a, b);
}

Vector3 Physics::gravity() {
    return World().gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    World().SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool on) {
    World().SetQueriesHitTriggers(on);
}

} // namespace engine
