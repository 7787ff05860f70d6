// Vector, rotation and colour types shared by the engine and the game, with the few helpers both need.
#pragma once
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color Lerp(const Color& a, const Color& b, float t);
};

namespace math {
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kIdentity{1, 0, 0, 0};

// Steps from `from` towards `to` by at most maxDelta and lands exactly on it.
Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDelta);
float MoveTowards(float from, float to, float maxDelta);
// Positions count as equal below a squared distance of 1e-10.
bool SamePosition(const Vector3& a, const Vector3& b);
// Rotations count as equal when their dot product exceeds 0.999999.
bool SameRotation(const Quaternion& a, const Quaternion& b);
// Euler angles in degrees, applied z, then x, then y (the usual engine order).
Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& q);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Clamp01(float v);
float Lerp(float a, float b, float t);
bool IsFinite(const Vector3& v);
} // namespace math

} // namespace engine
