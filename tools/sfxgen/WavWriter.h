// Writes mono samples as a 16-bit PCM WAV file through libsndfile.
#pragma once
#include <string>
#include <vector>

namespace sfxgen {

class WavWriter {
  public:
    // Writes to a temporary name and renames, so a failed run never leaves half a clip behind.
    // Throws std::runtime_error with libsndfile's reason.
    static void Write(const std::string& path, const std::vector<float>& samples, int sampleRate);
};

} // namespace sfxgen
