/*
 * Holds a body's settings, its velocities and the pushes waiting for the next step. Setters that
 * affect the simulated body report through Changed to the PhysicsWorld found in OnEnable, while
 * velocities and forces pass through Accepts first. Forces only add up in pending_, which
 * PhysicsWorld reads as a friend, so nothing moves at the time of the call.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {

void Rigidbody::Describe(TypeBuilder<Rigidbody>& b) {
    b.Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("friction", &Rigidbody::friction_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Field("interpolation", &Rigidbody::interpolation_)
        .Field("collisionDetectionMode", &Rigidbody::detection_)
        .Field("constraints", &Rigidbody::constraints_);
}

// Stores any value, even zero or NaN; EffectiveMass replaces unusable ones where the mass is used.
void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    Changed();
}

void Rigidbody::SetFriction(float friction) {
    // NaN is not less than zero, so the finite check is needed to catch it.
    if (!std::isfinite(friction) || friction < 0) {
        Log::Warning("\"{}\": friction must be zero or more (is {}); kept {}", name(), friction, friction_);
        return;
    }
    friction_ = friction;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        Log::Warning("\"{}\": drag must be zero or more (is {}); kept {}", name(), drag, drag_);
        return;
    }
    drag_ = drag;
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        Log::Warning("\"{}\": angular drag must be zero or more (is {}); kept {}", name(), drag,
                     angularDrag_);
        return;
    }
    angularDrag_ = drag;
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same state again neither drops motion nor notifies the world.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (kinematic) {
        // Accepts refuses new values while kinematic, so anything left here would come back when
        // the body turns dynamic again.
        velocity_ = angularVelocity_ = Vector3(0);
        pending_ = {};
    }
    Changed();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    Changed();
}

// Gate for velocities, forces and torques. Non-finite values are tested first and warned about
// every time; the kinematic warning appears once per body, since its flag is never reset.
bool Rigidbody::Accepts(const Vector3& value, const char* what) {
    if (!math::IsFinite(value)) {
        Log::Warning("\"{}\": {} must be finite; ignored", name(), what);
        return false;
    }
    if (isKinematic_) {
        if (!warnedKinematic_) Log::Warning("\"{}\": the body is kinematic; {} is ignored", name(), what);
        warnedKinematic_ = true;
        return false;
    }
    return true;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (Accepts(velocity, "a velocity")) velocity_ = velocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (Accepts(velocity, "an angular velocity")) angularVelocity_ = velocity;
}

// Calls add up until the world consumes them. The mass is divided out here, so a later SetMass
// does not change forces already added: with mass 2, a Force of 10 adds an acceleration of 5, and
// an Impulse of 10 adds a velocity change of 5.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Accepts(force, "a force")) return;
    switch (mode) {
    case ForceMode::Force:
        pending_.acceleration += force / EffectiveMass();
        break;
    case ForceMode::Acceleration:
        pending_.acceleration += force;
        break;
    case ForceMode::Impulse:
        pending_.velocityChange += force / EffectiveMass();
        break;
    case ForceMode::VelocityChange:
        pending_.velocityChange += force;
        break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().rotation() * force, mode);
}

// Unlike in AddForce, torques and angular impulses are stored undivided and in fields of their
// own, as this class holds no inertia to divide by.
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Accepts(torque, "a torque")) return;
    switch (mode) {
    case ForceMode::Force:
        pending_.torque += torque;
        break;
    case ForceMode::Acceleration:
        pending_.angularAcceleration += torque;
        break;
    case ForceMode::Impulse:
        pending_.angularImpulse += torque;
        break;
    case ForceMode::VelocityChange:
        pending_.angularVelocityChange += torque;
        break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

// Zero, negative, infinite and NaN masses count as 1, so AddForce never divides by zero.
float Rigidbody::EffectiveMass() const {
    return std::isfinite(mass_) && mass_ > 0 ? mass_ : 1.0f;
}

void Rigidbody::OnEnable() {
    // Forces left from before the body was disabled are dropped; its velocities are kept.
    pending_ = {};
    world_ = &Runtime::Current().GetSystem<PhysicsWorld>();
    world_->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::Changed() {
    // Before the first OnEnable there is no world, and setters just store their values.
    if (world_) world_->BodyChanged(*this);
}

} // namespace engine
