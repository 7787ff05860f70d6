// One point where two colliders touch, as seen by the receiver of a collision callback.
#pragma once
#include "engine/core/MathTypes.h"

namespace engine {

struct ContactPoint {
    Vector3 point;        // on the other collider's surface, world space
    Vector3 normal;       // unit, pointing from the other collider towards the receiver
    float separation = 0; // negative while the two overlap
};

} // namespace engine
