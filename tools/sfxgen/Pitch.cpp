/*
 * Reads a letter, an optional accidental and an octave from 0 to 9, and turns their distance from
 * A4 into a frequency.
 */
#include "tools/sfxgen/Pitch.h"
#include <charconv>
#include <cmath>

namespace sfxgen {

std::optional<float> Pitch::FromName(std::string_view name) {
    // Counted up from C, because the octave number changes at C and not at A.
    static constexpr int LETTER_SEMITONES[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = LETTER_SEMITONES[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data() + at, end, octave);
    if (ec != std::errc() || ptr != end || at == name.size() || octave < 0 || octave > 9) return std::nullopt;
    // C4 gives 12 * 5 + 0 = 60, nine semitones below A4 at 69, so about 261.6 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0f * SemitoneRatio(static_cast<float>(midi - 69));
}

float Pitch::SemitoneRatio(float semitones) {
    return std::pow(2.0f, semitones / 12.0f);
}

} // namespace sfxgen
