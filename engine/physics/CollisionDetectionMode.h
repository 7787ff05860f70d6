// How carefully a body's motion is checked against thin obstacles.
#pragma once
#include "engine/core/EnumInfo.h"

namespace engine {

enum class CollisionDetectionMode {
    Discrete,              // positions at the end of each step only; fast bodies may pass thin walls
    Continuous,            // the motion of each step is swept, so fast bodies stop at walls
    ContinuousSpeculative, // treated as Continuous
};

} // namespace engine

ENGINE_ENUM(engine::CollisionDetectionMode, Discrete, Continuous, ContinuousSpeculative)
