// How a force given to a body is applied.
#pragma once
#include "engine/core/EnumInfo.h"

namespace engine {

enum class ForceMode {
    Force,          // continuous, in mass × units/s², over the next step
    Acceleration,   // continuous, in units/s², whatever the mass
    Impulse,        // instant, in mass × units/s
    VelocityChange, // instant, in units/s, whatever the mass
};

} // namespace engine

ENGINE_ENUM(engine::ForceMode, Force, Acceleration, Impulse, VelocityChange)
