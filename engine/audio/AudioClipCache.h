// Clips by reference, loaded once and kept. A reference is a content path without extension:
// "audio/jump_1" is <generated dir>/audio/jump_1.wav, else <content dir>/audio/jump_1.wav, else .ogg
// (a reference ending in .wav or .ogg names that file only). Folders come from ContentPaths.
#pragma once
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

class AudioClipCache {
  public:
    // Null for an unknown or broken clip; the first failed look-up of a reference logs a warning
    // naming it, later ones are silent.
    static std::shared_ptr<const AudioClip> Get(const std::string& reference);
    // The file a reference stands for, or empty when there is none.
    static std::string Resolve(const std::string& reference);
    // Relative, no empty, "." or ".." parts: content can never reach outside its folders.
    static bool IsValidReference(const std::string& reference);
    static void Clear();
};

} // namespace engine
