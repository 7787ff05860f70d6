// Smoothing of a body's drawn position between physics steps. Kept for content; headless runs and the
// renderer draw the stepped position.
#pragma once
#include "engine/core/EnumInfo.h"

namespace engine {

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

} // namespace engine

ENGINE_ENUM(engine::RigidbodyInterpolation, None, Interpolate, Extrapolate)
