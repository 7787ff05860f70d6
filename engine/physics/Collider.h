// Base of the collider shapes. A collider belongs to the nearest Rigidbody on its object or a parent;
// without one it is static. Triggers report overlaps instead of colliding. Centre and sizes are in the
// object's local units and follow its scale.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <memory>

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
  public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& center);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // The body this collider is part of, or null when it is static.
    Rigidbody* attachedRigidbody() const;
    // The shape's centre in world space.
    Vector3 worldCenter() const;
    // True when the point lies inside the shape (surface included). Meshes are surfaces: always false.
    bool ContainsPoint(const Vector3& worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    template <class T> static void DescribeCollider(TypeBuilder<T>& b) {
        b.Field("center", &Collider::center_).Field("isTrigger", &Collider::isTrigger_);
    }
    // Sizes changed: the physics world rebuilds the shape before its next step or query.
    void ShapeChanged();
    // Logs once per collider that its content is broken.
    void WarnOnce(const std::string& problem) const;
    // A size along one axis in world units: never below a thousandth of a unit; a non-positive or
    // non-finite designer value is reported and replaced.
    float Extent(float designed, float scale, const char* field) const;

    Vector3 center_{0, 0, 0};
    bool isTrigger_ = false;

  private:
    friend class PhysicsWorld;
    // The Bullet shape in world units for the object's lossy scale; null when there is nothing to collide.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // `local` is relative to the world centre, unrotated, in world units.
    virtual bool ContainsScaled(const Vector3& local, const Vector3& scale) const = 0;
    // Radius of a sphere that fits inside the shape, for sweeping fast bodies.
    virtual float InscribedRadius(const Vector3& scale) const = 0;
    // Meshes cannot be part of a moving body.
    virtual bool staticOnly() const { return false; }

    PhysicsWorld* world_ = nullptr;
    mutable bool warned_ = false;
};

} // namespace engine
