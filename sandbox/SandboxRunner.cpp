/*
 * Each physics step casts two rays and sets the body's velocity from their results.
 */
#include "sandbox/SandboxRunner.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace Sandbox {

using namespace engine;

void SandboxRunner::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    const Vector3 at = transform().position();
    // A direction of 0 counts as +1.
    const Vector3 ahead(direction < 0 ? -1.0f : 1.0f, 0, 0);
    // The probes start inside the runner's own collider, which rays do not hit.
    bool grounded =
        Physics::Raycast(at, -math::kUp, groundDistance, obstacles, QueryTriggerInteraction::Ignore);
    bool blocked = Physics::Raycast(at - math::kUp * footDepth, ahead, lookAhead, obstacles,
                                    QueryTriggerInteraction::Ignore);
    Vector3 v = body->velocity();
    // Only x is replaced here, so the falling speed carries over unless the jump below overwrites
    // y.
    v.x = ahead.x * runSpeed;
    if (grounded && blocked) v.y = jumpSpeed;
    body->SetVelocity(v);
}

} // namespace Sandbox
