// A value that glides from one end to the other over a time (pitch slides, filter sweeps).
#pragma once

namespace sfxgen {

class Sweep {
  public:
    Sweep() = default;
    explicit Sweep(float value) : from(value), to(value) {}
    Sweep(float from, float to, bool exponential, float time)
        : from(from), to(to), exponential(exponential), time(time) {}

    // Holds `to` once `time` has passed; a time of 0 or less means over the given length.
    float At(float t, float length) const;
    Sweep Scaled(float factor) const;
    float Start() const { return from; }

  private:
    float from = 0.0f;
    float to = 0.0f;
    // Exponential glides sound even to the ear for pitch and cutoff; both ends must then be > 0.
    bool exponential = true;
    float time = 0.0f;
};

} // namespace sfxgen
