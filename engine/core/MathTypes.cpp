/*
 * Implements the interpolation, stepping, comparison and rotation helpers as functions without
 * shared state. The rotation helpers expect unit quaternions, and angles cross the interface in
 * degrees while the trigonometry works in radians.
 */
#include "engine/core/MathTypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDelta) {
    Vector3 d = to - from;
    float len = glm::length(d);
    // The zero test matters when maxDelta is negative: the first test then fails even for equal
    // points, and the step below would divide by zero.
    if (len <= maxDelta || len == 0.0f) return to;
    return from + d / len * maxDelta;
}

float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}

bool SamePosition(const Vector3& a, const Vector3& b) {
    Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

bool SameRotation(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value. The limit corresponds to about
    // 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 0.999999f;
}

Quaternion Euler(const Vector3& degrees) {
    Vector3 r = glm::radians(degrees);
    Quaternion qx = glm::angleAxis(r.x, kRight);
    Quaternion qy = glm::angleAxis(r.y, kUp);
    Quaternion qz = glm::angleAxis(r.z, kForward);
    // The rightmost factor acts first. EulerAngles depends on this order, so the two have to
    // change together.
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): rotation order y * x * z.
    Matrix4 m = glm::mat4_cast(q);
    // Matrices are indexed column first, so this is the sine of x. Rounding can push it just past
    // 1, where asin would give NaN.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
        // carries the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    Vector3 deg = glm::degrees(Vector3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        // Brings angles into 0 to 360: -90 becomes 270, and a hair below 360 becomes 0. The angles
        // may differ from those given to Euler: (100, 0, 0) comes back as about (80, 180, 180),
        // the same rotation.
        if (deg[i] < 0) deg[i] += 360.0f;
        if (deg[i] >= 359.9999f) deg[i] = 0.0f;
    }
    return deg;
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = glm::normalize(from), t = glm::normalize(to);
    float d = glm::dot(f, t);
    if (d > 0.999999f) return kIdentity;
    if (d < -0.999999f) {
        // Opposite directions leave the axis of the half turn open, so any perpendicular will do;
        // kUp steps in when f lies along kRight.
        Vector3 axis = glm::cross(kRight, f);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kUp, f);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    return glm::rotation(f, t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = glm::degrees(glm::angle(glm::normalize(glm::conjugate(from) * to)));
    // A turn of 350 degrees is 10 the other way. With 90 degrees to go and a limit of 30, slerp
    // gets 1/3.
    if (angle > 180.0f) angle = 360.0f - angle;
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace math
} // namespace engine
