// Colour over a 0..1 parameter from colour keys and alpha keys, interpolated linearly.
#pragma once
#include "engine/core/MathTypes.h"

#include <vector>

namespace engine {

class Gradient {
  public:
    struct ColorKey {
        float time;
        Color color;
    };
    struct AlphaKey {
        float time;
        float alpha;
    };
    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    static Gradient Solid(const Color& c);
    Color Evaluate(float t) const;
};

} // namespace engine
