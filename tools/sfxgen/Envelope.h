// Attack-decay-sustain-release gain curve of one layer; times in seconds, sustain as a gain 0..1.
#pragma once

namespace sfxgen {

class Envelope {
  public:
    struct Shape {
        float attack = 0.005f;
        float decay = 0.05f;
        float sustain = 1.0f;
        float release = 0.05f;
    };

    // The note is held for `length - release` seconds and then released, so it is silent at `length`.
    Envelope(const Shape& shape, float length);

    float At(float t) const;

  private:
    float Held(float t) const;

    Shape shape;
    float releaseStart;
};

} // namespace sfxgen
