/*
 * Interpolates by the fraction of the span that has elapsed, clamped so times outside it hold an
 * end.
 */
#include "tools/sfxgen/Sweep.h"
#include <algorithm>
#include <cmath>

namespace sfxgen {

float Sweep::At(float t, float length) const {
    const float span = time > 0.0f ? time : length;
    const float u = span > 0.0f ? std::clamp(t / span, 0.0f, 1.0f) : 1.0f;
    // Steps by equal ratios: 400 to 100 passes 200 halfway, where the linear path below gives 250.
    if (exponential && from > 0.0f && to > 0.0f) return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

Sweep Sweep::Scaled(float factor) const {
    Sweep s = *this;
    s.from *= factor;
    s.to *= factor;
    return s;
}

} // namespace sfxgen
