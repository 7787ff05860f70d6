#include "tools/sfxgen/Renderer.h"
#include "tools/sfxgen/Pitch.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace sfxgen {

namespace {

float ArpRatio(const Recipe::Layer& layer, float t) {
    if (layer.arp.empty()) return 1.0f;
    const auto step = static_cast<std::size_t>(t / layer.arpStep);
    return Pitch::SemitoneRatio(layer.arp[std::min(step, layer.arp.size() - 1)]);
}

float VibratoRatio(const Recipe::Layer& layer, float t) {
    if (layer.vibratoDepth <= 0.0f) return 1.0f;
    const float swing = std::sin(2.0f * std::numbers::pi_v<float> * layer.vibratoRate * t);
    return Pitch::SemitoneRatio(layer.vibratoDepth * swing);
}

// A 20 Hz high-pass takes out the slow drift that low slides and noise leave; for loops it runs
// over the clip once to settle, so its state at the start matches the end and the seam stays smooth.
void RemoveDc(std::vector<float>& samples, bool loop, float sampleRate) {
    const float r = 1.0f - 2.0f * std::numbers::pi_v<float> * 20.0f / sampleRate;
    float lastIn = loop ? samples.back() : 0.0f;
    float lastOut = 0.0f;
    for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
        for (float& s : samples) {
            const float out = s - lastIn + r * lastOut;
            lastIn = s;
            lastOut = out;
            if (pass == 1) s = out;
        }
    }
    const double mean =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    for (float& s : samples)
        s -= static_cast<float>(mean);
}

// The root mean square of the loudest window: how loud a short sound is heard, tails aside.
float LoudestWindowRms(const std::vector<float>& samples, std::size_t window) {
    window = std::max<std::size_t>(1, std::min(window, samples.size()));
    double sum = 0.0, best = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) best = std::max(best, sum);
    }
    return static_cast<float>(std::sqrt(std::max(0.0, best) / static_cast<double>(window)));
}

// Scales the peak to `peak`; a one-shot that would then be heard louder than the others is turned
// down to their common loudness, so that clips picked at random or played side by side match.
void Normalise(std::vector<float>& samples, float peak, bool loop, float sampleRate) {
    constexpr float kOneShotLoudness = 0.2f; // about -14 dBFS over the loudest tenth of a second
    constexpr float kWindowSeconds = 0.1f;
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    float gain = peak / loudest;
    if (!loop) {
        const float heard =
            gain * LoudestWindowRms(samples, static_cast<std::size_t>(kWindowSeconds * sampleRate));
        if (heard > kOneShotLoudness) gain *= kOneShotLoudness / heard;
    }
    for (float& s : samples)
        s *= gain;
}

} // namespace

std::vector<float> Renderer::Render(const Recipe& recipe) const {
    const auto frames = static_cast<std::size_t>(std::lround(recipe.duration * sampleRate));
    std::vector<float> mix(std::max<std::size_t>(frames, 1), 0.0f);
    for (const auto& layer : recipe.layers)
        MixLayer(layer, recipe.loop, mix);
    if (recipe.echoFeedback > 0.0f) mix = Echo(mix, recipe);
    RemoveDc(mix, recipe.loop, sampleRate);
    if (!recipe.loop) FadeEdges(mix);
    Normalise(mix, recipe.peak, recipe.loop, sampleRate);
    return mix;
}

void Renderer::MixLayer(const Recipe::Layer& layer, bool wrap, std::vector<float>& mix) const {
    Oscillator osc(layer.wave, layer.duty, layer.seed);
    Filter filter(layer.filter, layer.q);
    const Envelope envelope(layer.envelope, layer.length);
    const auto first = static_cast<std::size_t>(std::lround(layer.start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(layer.length * sampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= mix.size()) {
            if (!wrap) break;
            at %= mix.size();
        }
        const float t = static_cast<float>(i) / sampleRate;
        const float freq = layer.freq.At(t, layer.length) * ArpRatio(layer, t) * VibratoRatio(layer, t);
        const float dry = osc.Next(freq, sampleRate) * envelope.At(t) * layer.volume;
        mix[at] += filter.Process(dry, layer.cutoff.At(t, layer.length), sampleRate);
    }
}

// Repeats fade by `feedback` each `delay`; taps read the dry mix, wrapping around for loops so the
// echo of the last bar lands on the first.
std::vector<float> Renderer::Echo(const std::vector<float>& dry, const Recipe& recipe) const {
    const auto delay = static_cast<std::size_t>(std::lround(recipe.echoDelay * sampleRate));
    std::vector<float> wet = dry;
    if (delay == 0) return wet;
    float gain = recipe.echoFeedback;
    for (std::size_t offset = delay; gain > 0.001f; offset += delay, gain *= recipe.echoFeedback) {
        if (!recipe.loop && offset >= dry.size()) break;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            if (!recipe.loop && i < offset) continue;
            wet[i] += gain * dry[(i + dry.size() - offset % dry.size()) % dry.size()];
        }
    }
    return wet;
}

// Short ramps at both ends so a clip starts and stops without a click whatever its layers do.
void Renderer::FadeEdges(std::vector<float>& samples) const {
    const auto in = std::min(samples.size() / 4, static_cast<std::size_t>(0.001f * sampleRate));
    const auto out = std::min(samples.size() / 4, static_cast<std::size_t>(0.01f * sampleRate));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

} // namespace sfxgen
