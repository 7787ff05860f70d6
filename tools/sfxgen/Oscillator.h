// One band-limited oscillator voice; frequency may change every sample (slides, vibrato).
#pragma once
#include <cstdint>

namespace sfxgen {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

class Oscillator {
  public:
    Oscillator(Waveform wave, float duty, std::uint32_t seed);

    // Next sample in [-1, 1]. For noise, freqHz > 0 holds each random value for one period
    // (the classic crunchy "pitched" noise); 0 gives white noise.
    float Next(float freqHz, float sampleRate);

  private:
    float Square(float dt) const;
    float Saw(float dt) const;
    float Noise(float dt);

    Waveform wave;
    float duty;
    float phase = 0.0f;
    float held = 0.0f;
    std::uint32_t state;
};

} // namespace sfxgen
