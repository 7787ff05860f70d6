// The result of a ray cast that hit something.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point{0, 0, 0};  // world space, on the collider's surface
    Vector3 normal{0, 0, 0}; // unit surface normal at the point
    float distance = 0;      // from the ray's origin along its direction
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the collider's body; empty when it is static
};

} // namespace engine
