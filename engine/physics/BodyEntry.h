// The physics world's record of one enabled Rigidbody: its Bullet body over a compound of its solid
// colliders, and the values each step needs between the velocity update and the position update.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/RigidbodyConstraints.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCompoundShape;
class btRigidBody;

namespace engine {

class Rigidbody;
struct ColliderEntry;

struct BodyEntry {
    BodyEntry(Rigidbody& rb, uint32_t entryId);
    ~BodyEntry();
    BodyEntry(const BodyEntry&) = delete;
    BodyEntry& operator=(const BodyEntry&) = delete;

    bool continuous() const { return detection != CollisionDetectionMode::Discrete; }

    Rigidbody* rigidbody;
    uint32_t id;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    std::vector<ColliderEntry*> colliders; // all it owns, in id order
    std::vector<ColliderEntry*> parts;     // the compound's children, by child index

    // As built.
    bool kinematic = false;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float sweepRadius = 0; // fits inside every part
    uint64_t version = 0;
    bool dirty = true;
    bool partsMoved = false; // a part on a child object was moved by code
    bool warned = false;

    // Within a step.
    Vector3 startVelocity{0, 0, 0}; // after impulses, before forces, gravity and drag
    Vector3 stepVelocity{0, 0, 0};  // what the solver was given
    Vector3 sweepFrom{0, 0, 0};
    bool unconstrained = false; // the solver left the velocity alone

    // Last finite placement, to fall back on.
    Vector3 lastPosition{0, 0, 0};
    Quaternion lastRotation{1, 0, 0, 0};
};

} // namespace engine
