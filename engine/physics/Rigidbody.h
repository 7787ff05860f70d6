// A body moved by the physics: velocity, forces, gravity and drag; or, when kinematic, moved only by code
// (through its transform) while still touching triggers and colliders. Colliders on its object and on
// children without a body of their own make up its shape. Units: world units, seconds, radians.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyInterpolation.h"

namespace engine {

class PhysicsWorld;

class Rigidbody : public Component {
  public:
    static void Describe(TypeBuilder<Rigidbody>& b);

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Velocity lost per second: v *= max(0, 1 - drag * dt) each step.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Surface friction against everything it touches, multiplied with the other side's (0.6 for static
    // colliders); 0 slides along walls instead of sticking to them.
    float friction() const { return friction_; }
    void SetFriction(float friction);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on) { useGravity_ = on; }
    // Switching on stops the body: its velocity and pending forces are dropped.
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    // Takes effect at the next step, also for a body that has not moved for a long time. Frozen axes
    // stay at zero. A kinematic body has no velocity of its own.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& velocity);

    // Forces act during the next step; impulses and velocity changes at its start. Kinematic bodies
    // ignore them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    // What the physics world consumes at the start of a step.
    struct Pending {
        Vector3 acceleration{0, 0, 0};   // from forces and accelerations
        Vector3 velocityChange{0, 0, 0}; // from impulses and velocity changes
        Vector3 torque{0, 0, 0};
        Vector3 angularAcceleration{0, 0, 0};
        Vector3 angularImpulse{0, 0, 0};
        Vector3 angularVelocityChange{0, 0, 0};
    };

    bool Accepts(const Vector3& value, const char* what);
    void Changed();
    float EffectiveMass() const;

    float mass_ = 1;
    float drag_ = 0;
    float friction_ = 0.6f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    Pending pending_;
    PhysicsWorld* world_ = nullptr;
    bool warnedKinematic_ = false;
};

} // namespace engine
