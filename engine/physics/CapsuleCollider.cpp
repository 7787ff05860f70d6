/*
 * Reduces radius, height and direction under a scale to one set of dimensions, shared by the
 * Bullet shape and the containment test so that they agree. Setters store values as given; a bad
 * direction is replaced only when measuring.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
}

CapsuleCollider::Dimensions CapsuleCollider::Measure(const Vector3& scale) const {
    int axis = direction_;
    if (axis < 0 || axis > 2) {
        WarnOnce(fmt::format("capsule direction must be 0, 1 or 2 (is {}); using 1", direction_));
        axis = 1;
    }
    Vector3 s = glm::abs(scale);
    // The modulo picks the two other axes (axis 1 gives 2 and 0), and the larger scale wins,
    // keeping the cross-section round.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = Extent(radius_, across, "radius");
    float length = Extent(height_, s[axis], "height");
    // Height includes both caps: length 2 with radius 0.5 leaves a half segment of 0.5. A length
    // below the diameter gives 0, a sphere.
    return {axis, r, std::max(0.0f, length * 0.5f - r)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    Dimensions d = Measure(scale);
    // Bullet's capsule height leaves out the caps.
    float straight = d.halfSegment * 2;
    if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(d.radius, straight);
    if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(d.radius, straight);
    return std::make_unique<btCapsuleShape>(d.radius, straight);
}

bool CapsuleCollider::ContainsScaled(const Vector3& local, const Vector3& scale) const {
    Dimensions d = Measure(scale);
    Vector3 onSegment(0);
    // Nearest point on the inner segment; the capsule is everything within one radius of it.
    onSegment[d.axis] = std::clamp(local[d.axis], -d.halfSegment, d.halfSegment);
    Vector3 off = local - onSegment;
    return glm::dot(off, off) <= d.radius * d.radius;
}

} // namespace engine
