/*
 * Each draw comes from one engine with a fixed first seed, so a run that does not call Seed
 * repeats the same sequence.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator(12345);
    return generator;
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

float Random::Range(float min, float max) {
    // Written as a negation so that NaN bounds also return min.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
}

} // namespace engine
