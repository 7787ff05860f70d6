/*
 * Samples go through libsndfile into a sibling .part file, which takes the final name only after
 * the written count matches the request.
 */
#include "tools/sfxgen/WavWriter.h"
#include <filesystem>
#include <sndfile.h>
#include <stdexcept>

namespace sfxgen {

void WavWriter::Write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    const std::string temp = path + ".part";
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    // No handle exists after a failed open, so the null argument asks libsndfile for its global
    // error.
    if (!file) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    // Saturate instead of wrapping should a sample ever reach full scale.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto written = sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Copied before sf_close, because the handle that the lookup needs is gone afterwards.
    const std::string error = sf_strerror(file);
    sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size())) {
        std::filesystem::remove(temp);
        throw std::runtime_error(path + ": " + error);
    }
    // Both names share a folder, so this stays on one filesystem and replaces an earlier clip.
    std::filesystem::rename(temp, path);
}

} // namespace sfxgen
