/*
 * Evaluates colour and alpha separately, each from its own key list, so the alpha inside a colour
 * key has no effect.
 */
#include "engine/core/Gradient.h"

namespace engine {

namespace {
// Expects keys in ascending time and holds the end values outside them. Keys at 0.2 and 0.6 with t
// = 0.3 give u = 0.25.
template <class K, class V, class Get> V Sample(const std::vector<K>& keys, float t, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * u;
        }
    }
    return get(keys.back());
}
} // namespace

Gradient Gradient::Solid(const Color& c) {
    return Gradient{{{0, c}, {1, c}}, {{0, c.a}, {1, c.a}}};
}

Color Gradient::Evaluate(float t) const {
    Vector3 rgb = Sample(colorKeys, t, Vector3(1),
                         [](const ColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); });
    float a = Sample(alphaKeys, t, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, a};
}

} // namespace engine
