// A designer-set sound clip field: the clip reference ("audio/jump_1"), loaded on first use.
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/FieldTraits.h"

#include <memory>
#include <string>

namespace engine {

struct AudioClipRef {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    // Null when the clip is unknown or broken (warned about once, see AudioClipCache).
    std::shared_ptr<const AudioClip> Get() const;
    bool operator==(const AudioClipRef&) const = default;
};

// "audio/jump_1" or null. A path that could leave the content folders is a load error.
template <> struct FieldTraits<AudioClipRef> {
    static void Read(AudioClipRef& clip, const JsonValue& j, FieldContext& ctx);
    static Json Write(const AudioClipRef& clip, FieldContext&) {
        return clip.path.empty() ? Json() : Json(clip.path);
    }
};

} // namespace engine
