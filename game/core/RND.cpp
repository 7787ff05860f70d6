/*
 * Turns the engine generator's ranges into integers, floats and points.
 */
#include "game/core/RND.h"

#include <glm/geometric.hpp>

namespace Game {

int RND::GetInt(int v1, int v2, bool isIncludeV2) {
    // The integer Range leaves out its upper end, so GetInt(1, 3) asks for Range(1, 4) to make 3
    // possible.
    return engine::Random::Range(v1, isIncludeV2 ? v2 + 1 : v2);
}

float RND::GetFloat(float v1, float v2) {
    return engine::Random::Range(v1, v2);
}

float RND::Value(float multiple) {
    return engine::Random::Value() * multiple;
}

// Rejection sampling keeps the points uniform over the disc and the ball.
engine::Vector2 RND::Vector2() {
    for (;;) {
        engine::Vector2 p{GetFloat(-1, 1), GetFloat(-1, 1)};
        if (glm::dot(p, p) <= 1) return p;
    }
}

engine::Vector3 RND::V3(bool axisZEnable) {
    for (;;) {
        engine::Vector3 p{GetFloat(-1, 1), GetFloat(-1, 1), GetFloat(-1, 1)};
        if (glm::dot(p, p) > 1) continue;
        // Flattening after the test projects the ball onto the disc, so flat points gather towards
        // the centre.
        if (!axisZEnable) p.z = 0;
        return p;
    }
}

} // namespace Game
