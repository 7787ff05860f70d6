/*
 * Finds, decodes and keeps clips by reference. Get answers from the cache or runs LoadClip, which
 * checks the reference, resolves it to a file and has AudioClip decode it. Failures are stored
 * like successes, so a file added later is noticed only after Clear.
 */
#include "engine/audio/AudioClipCache.h"

#include "engine/core/AssetPath.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <unordered_map>

namespace engine {

namespace {

// Failed look-ups stay in the cache as null so each one warns only once.
std::unordered_map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const AudioClip>> cache;
    return cache;
}

// Listed in order of preference, generated files first. Only .wav and .ogg count as extensions, so
// "audio/v1.2" still gets ".wav" appended.
std::vector<std::string> Candidates(const std::string& reference) {
    const std::string generated = ContentPaths::GeneratedDir() + "/" + reference;
    const std::string content = ContentPaths::ContentDir() + "/" + reference;
    const std::string ext = std::filesystem::path(reference).extension().string();
    if (ext == ".wav" || ext == ".ogg") return {generated, content};
    return {generated + ".wav", content + ".wav", content + ".ogg"};
}

std::shared_ptr<const AudioClip> LoadClip(const std::string& reference) {
    // Resolve checks this as well, but returns empty for a bad reference and a missing file alike;
    // testing here keeps the two warnings apart.
    if (!AudioClipCache::IsValidReference(reference)) {
        Log::Warning("Audio clip \"{}\" is not a content path; it stays silent", reference);
        return nullptr;
    }
    const std::string file = AudioClipCache::Resolve(reference);
    if (file.empty()) {
        Log::Warning("Audio clip \"{}\" not found; it stays silent", reference);
        return nullptr;
    }
    std::string error;
    auto clip = AudioClip::Load(file, reference, error);
    if (!clip)
        Log::Warning("Audio clip \"{}\" cannot be read ({}): {}; it stays silent", reference, file, error);
    return clip;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClipCache::Get(const std::string& reference) {
    auto& cache = Cache();
    auto it = cache.find(reference);
    if (it == cache.end()) it = cache.emplace(reference, LoadClip(reference)).first;
    return it->second;
}

std::string AudioClipCache::Resolve(const std::string& reference) {
    if (!IsValidReference(reference)) return {};
    std::error_code ec;
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    for (const auto& file : Candidates(reference))
        if (std::filesystem::is_regular_file(file, ec)) return file;
    return {};
}

bool AudioClipCache::IsValidReference(const std::string& reference) {
    return AssetPath::IsSafe(reference);
}

void AudioClipCache::Clear() {
    // Clips still held elsewhere stay alive through their shared_ptr.
    Cache().clear();
}

} // namespace engine
