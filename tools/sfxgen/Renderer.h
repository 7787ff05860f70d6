// Turns a recipe into mono samples in [-1, 1]: layers mixed, echo, DC removed, normalised, edges faded.
#pragma once
#include "tools/sfxgen/Recipe.h"
#include <vector>

namespace sfxgen {

class Renderer {
  public:
    explicit Renderer(float sampleRate) : sampleRate(sampleRate) {}

    std::vector<float> Render(const Recipe& recipe) const;

  private:
    void MixLayer(const Recipe::Layer& layer, bool wrap, std::vector<float>& mix) const;
    std::vector<float> Echo(const std::vector<float>& dry, const Recipe& recipe) const;
    void FadeEdges(std::vector<float>& samples) const;

    float sampleRate;
};

} // namespace sfxgen
