/*
 * Filters a stream one sample at a time, keeping two state values between calls and working out
 * its coefficients afresh each time, so samples must arrive in order, one Filter per stream.
 */
#include "tools/sfxgen/Filter.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

Filter::Filter(FilterType type, float q) : type(type), damping(1.0f / std::max(q, 0.1f)) {}

float Filter::Process(float in, float cutoffHz, float sampleRate) {
    if (type == FilterType::None) return in;
    // Staying below half the sample rate keeps the tangent finite and positive; at 44100 the
    // ceiling is 19845 Hz.
    const float fc = std::clamp(cutoffHz, 10.0f, sampleRate * 0.45f);
    const float g = std::tan(std::numbers::pi_v<float> * fc / sampleRate);
    const float a1 = 1.0f / (1.0f + g * (g + damping));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = in - ic2;
    const float band = a1 * ic1 + a2 * v3;
    const float low = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * band - ic1;
    ic2 = 2.0f * low - ic2;
    switch (type) {
    case FilterType::LowPass:
        return low;
    case FilterType::HighPass:
        return in - damping * band - low;
    case FilterType::BandPass:
        return band;
    case FilterType::None:
        break;
    }
    return in;
}

} // namespace sfxgen
