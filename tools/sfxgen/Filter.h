// Resonant state-variable filter (topology-preserving form: stable while the cutoff sweeps).
#pragma once

namespace sfxgen {

enum class FilterType { None, LowPass, HighPass, BandPass };

class Filter {
  public:
    // q around 0.7 is flat; higher rings at the cutoff.
    Filter(FilterType type, float q);

    float Process(float in, float cutoffHz, float sampleRate);

  private:
    FilterType type;
    float damping;
    float ic1 = 0.0f;
    float ic2 = 0.0f;
};

} // namespace sfxgen
