/*
 * Hands the non-zero forces and torques to the Rigidbody on the same object at each fixed update;
 * without a body, or with a kinematic one, it does nothing.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body || body->isKinematic()) return;
    const Vector3 zero(0);
    if (force != zero) body->AddForce(force);
    if (relativeForce != zero) body->AddRelativeForce(relativeForce);
    if (torque != zero) body->AddTorque(torque);
    if (relativeTorque != zero) body->AddRelativeTorque(relativeTorque);
}

} // namespace engine
