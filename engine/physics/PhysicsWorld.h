// The physics system: keeps Bullet in step with the scene and delivers contacts. Created on first use by
// a collider or body. Each fixed step, right after FixedUpdate, it
//   1. brings Bullet up to date: new, changed and removed colliders and bodies, transforms moved by code
//      (a body under a moving parent is carried along), layers and the collision matrix;
//   2. applies impulses, forces, gravity and drag to the bodies' velocities;
//   3. steps Bullet and writes the bodies' new places and velocities back;
//   4. compares the touching pairs with the last step's and delivers exits, then enters.
// Contacts are delivered to every component of the colliders' objects, disabled behaviours included, so
// that they can switch themselves on (collisions also to a body's own object when the collider sits on
// a child). Deactivating or destroying a collider ends its pairs without exits.
#pragma once
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/System.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public System {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;
    // Brings Bullet up to date with the scene without stepping; every query does this first.
    void Sync();

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask layerMask, QueryTriggerInteraction triggers);

    void IgnoreCollision(Collider& a, Collider& b, bool ignore);
    bool IsIgnored(const Collider& a, const Collider& b) const;
    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool on);
    // Pairs of colliders touching after the last step.
    size_t touchingPairCount() const;

    // Called by the components as they are enabled, changed, disabled and destroyed.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ForgetCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
