// A ball of `radius` around `center`; the largest axis of the object's scale sizes it.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    static void Describe(TypeBuilder<SphereCollider>& b) {
        DescribeCollider(b);
        b.Field("radius", &SphereCollider::radius_);
    }

    float radius() const { return radius_; }
    void SetRadius(float radius);

  private:
    float ScaledRadius(const Vector3& scale) const;
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    bool ContainsScaled(const Vector3& local, const Vector3& scale) const override;
    float InscribedRadius(const Vector3& scale) const override { return ScaledRadius(scale); }

    float radius_ = 0.5f;
};

} // namespace engine
