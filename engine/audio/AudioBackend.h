// What plays the sounds: OpenAL in windowed runs, the silent recorder headless and in tests.
// Positions are world units; the engine's world is left-handed (x right, y up, z into the screen).
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <memory>

namespace engine {

using VoiceId = std::uint64_t;

class AudioBackend {
  public:
    // Everything about a playing voice that its source may change while it plays.
    struct VoiceSettings {
        float volume = 1; // 0..1
        float pitch = 1;  // playback rate, > 0
        bool loop = false;
        bool spatial = false; // false: flat, heard the same wherever the listener is
        Vector3 position{0, 0, 0};
        float minDistance = 1;   // full volume up to here, then falling off with distance
        float maxDistance = 500; // no further fall-off beyond
    };

    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // 0 when the voice could not start (then nothing is heard and nothing needs stopping).
    virtual VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
    // Stops and forgets the voice; unknown or finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetListener(const Vector3& position, const Quaternion& rotation) = 0;
};

} // namespace engine
