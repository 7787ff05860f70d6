// Decoded sound: 16-bit samples, mono or stereo, read from WAV or OGG through libsndfile.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // Null with `error` set when the file is missing, unreadable or not mono/stereo.
    static std::shared_ptr<const AudioClip> Load(const std::string& filePath, const std::string& name,
                                                 std::string& error);

    // The clip reference it was loaded by ("audio/jump_1").
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Interleaved when stereo.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds at pitch 1.
    double length() const { return static_cast<double>(frames()) / sampleRate_; }

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

} // namespace engine
