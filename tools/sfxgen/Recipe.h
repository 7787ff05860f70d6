// One sound clip as a list of synthesised layers, mixed and normalised into a mono buffer.
#pragma once
#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Filter.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/Sweep.h"
#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

struct Recipe {
    struct Layer {
        Waveform wave = Waveform::Sine;
        float duty = 0.5f;
        Sweep freq{440.0f};
        // Vibrato: rate in Hz, depth in semitones.
        float vibratoRate = 0.0f;
        float vibratoDepth = 0.0f;
        // Arpeggio: semitone offsets stepped through every arpStep seconds, holding the last.
        std::vector<float> arp;
        float arpStep = 0.05f;
        float start = 0.0f;
        float length = 0.1f;
        Envelope::Shape envelope;
        float volume = 1.0f;
        FilterType filter = FilterType::None;
        Sweep cutoff{20000.0f};
        float q = 0.7f;
        std::uint32_t seed = 1;
    };

    std::string name;
    float duration = 0.0f;
    // Loops wrap tails around the end so the clip repeats without a seam.
    bool loop = false;
    // The mix is scaled so its peak sits here, below full scale to keep clear of clipping.
    float peak = 0.8f;
    float echoDelay = 0.0f;
    float echoFeedback = 0.0f;
    std::vector<Layer> layers;
};

} // namespace sfxgen
