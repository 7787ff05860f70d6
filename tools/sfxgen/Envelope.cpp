/*
 * Clamps a shape and fixes where its release begins, then answers the gain for a given time from
 * the held curve, the release tail or silence.
 */
#include "tools/sfxgen/Envelope.h"
#include <algorithm>

namespace sfxgen {

Envelope::Envelope(const Shape& s, float length) : shape(s) {
    shape.attack = std::max(shape.attack, 0.0f);
    shape.decay = std::max(shape.decay, 0.0f);
    shape.sustain = std::clamp(shape.sustain, 0.0f, 1.0f);
    shape.release = std::clamp(shape.release, 0.0f, std::max(length, 0.0f));
    releaseStart = std::max(length - shape.release, 0.0f);
}

float Envelope::At(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t < releaseStart) return Held(t);
    if (shape.release <= 0.0f) return 0.0f;
    // Release starts from wherever the held part got to, so a short note never clicks off.
    const float u = (t - releaseStart) / shape.release;
    return u >= 1.0f ? 0.0f : Held(releaseStart) * (1.0f - u) * (1.0f - u);
}

float Envelope::Held(float t) const {
    // With attack 0 this test fails for t = 0, so the division never sees a zero.
    if (t < shape.attack) return t / shape.attack;
    t -= shape.attack;
    if (t < shape.decay) {
        const float u = t / shape.decay;
        // Falls fast, then eases in: halfway to a sustain of 0.5 the gain is already 1 - 0.5 *
        // 0.75 = 0.625.
        return 1.0f + (shape.sustain - 1.0f) * (1.0f - (1.0f - u) * (1.0f - u));
    }
    return shape.sustain;
}

} // namespace sfxgen
