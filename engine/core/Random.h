// The one shared uniform generator behind all game randomness; seedable for reproducible runs.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static void Seed(uint64_t seed);
    // Uniform in [min, max] for floats.
    static float Range(float min, float max);
    // Uniform in [min, max) for ints; returns min when the range is empty.
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
};

} // namespace engine
