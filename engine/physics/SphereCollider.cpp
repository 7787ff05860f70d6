/*
 * Sizes a ball by its object's scale, using the same scaled radius for the Bullet shape and the
 * containment test so that both agree.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const {
    // Absolute values let mirrored axes count: scale (1, -3, 2) gives a factor of 3.
    return Extent(radius_, std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}), "radius");
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

bool SphereCollider::ContainsScaled(const Vector3& local, const Vector3& scale) const {
    float r = ScaledRadius(scale);
    return glm::dot(local, local) <= r * r;
}

} // namespace engine
