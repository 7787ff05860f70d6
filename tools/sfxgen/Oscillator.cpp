#include "tools/sfxgen/Oscillator.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

namespace {

// Smooths the jump of a hard edge over one sample; removes most of the aliasing of naive
// square and saw waves at the high pitches the effects slide through.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

} // namespace

Oscillator::Oscillator(Waveform wave, float duty, std::uint32_t seed)
    : wave(wave), duty(std::clamp(duty, 0.05f, 0.95f)), state(seed ? seed : 0x9e3779b9u) {}

float Oscillator::Next(float freqHz, float sampleRate) {
    const float dt = std::clamp(freqHz / sampleRate, 0.0f, 0.5f);
    float out = 0.0f;
    switch (wave) {
    case Waveform::Sine:
        out = std::sin(2.0f * std::numbers::pi_v<float> * phase);
        break;
    case Waveform::Square:
        out = Square(dt);
        break;
    case Waveform::Saw:
        out = Saw(dt);
        break;
    case Waveform::Triangle:
        // Its harmonics fall off fast enough that the naive shape does not audibly alias.
        out = 1.0f - 4.0f * std::abs(phase - 0.5f);
        break;
    case Waveform::Noise:
        out = Noise(dt);
        break;
    }
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    return out;
}

// Centred on zero: a narrow pulse otherwise carries a DC offset that thumps with the envelope.
float Oscillator::Square(float dt) const {
    float v = (phase < duty ? 1.0f : -1.0f) - (2.0f * duty - 1.0f);
    if (dt <= 0.0f) return v;
    v += PolyBlep(phase, dt);
    float fall = phase - duty;
    if (fall < 0.0f) fall += 1.0f;
    return v - PolyBlep(fall, dt);
}

float Oscillator::Saw(float dt) const {
    const float v = 2.0f * phase - 1.0f;
    return dt > 0.0f ? v - PolyBlep(phase, dt) : v;
}

float Oscillator::Noise(float dt) {
    if (dt > 0.0f && phase + dt < 1.0f) return held;
    // xorshift32: cheap, and the same seed gives the same clip on every build.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    held = static_cast<float>(state) / 2147483648.0f - 1.0f;
    return held;
}

} // namespace sfxgen
