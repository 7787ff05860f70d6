// A capsule along one local axis (`direction`: 0 = x, 1 = y, 2 = z). `height` is the whole length,
// caps included; a height below twice the radius makes a ball.
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    static void Describe(TypeBuilder<CapsuleCollider>& b) {
        DescribeCollider(b);
        b.Field("radius", &CapsuleCollider::radius_)
            .Field("height", &CapsuleCollider::height_)
            .Field("direction", &CapsuleCollider::direction_);
    }

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);

  private:
    struct Dimensions {
        int axis;
        float radius;
        float halfSegment; // half the length of the straight part
    };
    Dimensions Measure(const Vector3& scale) const;
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    bool ContainsScaled(const Vector3& local, const Vector3& scale) const override;
    float InscribedRadius(const Vector3& scale) const override { return Measure(scale).radius; }

    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

} // namespace engine
