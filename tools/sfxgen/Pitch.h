// Note names to frequencies, equal temperament with A4 = 440 Hz.
#pragma once
#include <optional>
#include <string_view>

namespace sfxgen {

class Pitch {
  public:
    // "C4", "F#3", "Bb2"; empty for anything else.
    static std::optional<float> FromName(std::string_view name);
    static float SemitoneRatio(float semitones);
};

} // namespace sfxgen
