// A box of `size` around `center`, turned with the object.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Keeps the size unscaled; each shape query is given the scale as an argument. SetSize also calls
// ShapeChanged, so code should not write size_ alone.
class BoxCollider : public Collider {
  public:
    static void Describe(TypeBuilder<BoxCollider>& b) {
        DescribeCollider(b);
        b.Field("size", &BoxCollider::size_);
    }

    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

  private:
    Vector3 HalfExtents(const Vector3& scale) const;
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    bool ContainsScaled(const Vector3& local, const Vector3& scale) const override;
    float InscribedRadius(const Vector3& scale) const override;

    // Full edge lengths, not the half extents that Bullet's box takes.
    Vector3 size_{1, 1, 1};
};

} // namespace engine
