/*
 * Decodes a whole sound file into memory as 16-bit samples, giving either a complete clip or null
 * with an error text.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& filePath, const std::string& name,
                                                 std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(filePath.c_str(), SFM_READ, &info);
    if (!file) {
        // No handle exists after a failed open, so the error is asked for with null.
        error = sf_strerror(nullptr);
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip;
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0) {
        error = "expected a non-empty mono or stereo sound";
    } else {
        std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames * info.channels));
        const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
        if (read <= 0) {
            error = sf_strerror(file);
        } else {
            // Decoding may yield fewer frames than the header announced: 900 stereo frames read
            // out of 1000 leave 1800 samples, not 2000.
            samples.resize(static_cast<std::size_t>(read * info.channels));
            clip = std::make_shared<AudioClip>(name, info.samplerate, info.channels, std::move(samples));
        }
    }
    // Reached by every path after a successful open, so the handle is closed once.
    sf_close(file);
    return clip;
}

} // namespace engine
