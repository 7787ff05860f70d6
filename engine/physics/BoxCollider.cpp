/*
 * Turns the size and a scale into half extents, from which the Bullet shape, the containment test
 * and the inscribed radius are all derived, so the three agree.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

Vector3 BoxCollider::HalfExtents(const Vector3& scale) const {
    return Vector3(Extent(size_.x, scale.x, "size x"), Extent(size_.y, scale.y, "size y"),
                   Extent(size_.z, scale.z, "size z")) *
           0.5f;
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
    Vector3 h = HalfExtents(scale);
    return std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
}

bool BoxCollider::ContainsScaled(const Vector3& local, const Vector3& scale) const {
    Vector3 h = HalfExtents(scale);
    // Points exactly on a face count as inside.
    return std::abs(local.x) <= h.x && std::abs(local.y) <= h.y && std::abs(local.z) <= h.z;
}

float BoxCollider::InscribedRadius(const Vector3& scale) const {
    Vector3 h = HalfExtents(scale);
    // The shortest side limits the sphere: half extents (1, 0.5, 2) give 0.5.
    return std::min({h.x, h.y, h.z});
}

} // namespace engine
