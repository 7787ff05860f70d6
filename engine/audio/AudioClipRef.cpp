/*
 * Reads clip fields from JSON and fetches their clips through the cache.
 */
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioClipCache.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipRef::Get() const {
    // An unset field is silent: it never reaches the cache, so nothing is warned about.
    return path.empty() ? nullptr : AudioClipCache::Get(path);
}

void FieldTraits<AudioClipRef>::Read(AudioClipRef& clip, const JsonValue& j, FieldContext& ctx) {
    if (j.is_null()) {
        clip.path.clear();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a clip reference such as \"audio/jump_1\", or null");
    const std::string path = j.get<std::string>();
    // Only the form is checked; a missing file shows up at Get.
    if (!AudioClipCache::IsValidReference(path)) ctx.Fail("\"" + path + "\" is not a content path");
    clip.path = path;
}

} // namespace engine
