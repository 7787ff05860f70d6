// A curve of keys (time, value) with optional tangents; evaluated with cubic Hermite segments.
#pragma once
#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
  public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);
    // Holds the first and last values outside the keyed range.
    float Evaluate(float time) const;
    float duration() const { return keys.empty() ? 0.0f : keys.back().time; }
};

} // namespace engine
