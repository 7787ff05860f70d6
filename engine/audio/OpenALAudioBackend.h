// Plays through OpenAL Soft. Mono clips can be positional; stereo clips always play flat.
#pragma once
#include "engine/audio/AudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class OpenALAudioBackend : public AudioBackend {
  public:
    // Empty name: the system's default output. Null, with `error` saying why, when the device or
    // its context cannot be opened.
    static std::unique_ptr<OpenALAudioBackend> Open(const std::string& deviceName, std::string& error);
    ~OpenALAudioBackend() override;
    OpenALAudioBackend(const OpenALAudioBackend&) = delete;
    OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

    const char* name() const override { return "openal"; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetListener(const Vector3& position, const Quaternion& rotation) override;

  private:
    struct Buffer {
        ALuint id;
        std::shared_ptr<const AudioClip> clip; // keeps the key's address from being reused
    };

    OpenALAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    ALuint TakeSource();

    ALCdevice* device_;
    ALCcontext* context_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::unordered_map<VoiceId, ALuint> voices_;
    std::vector<ALuint> idle_;
    VoiceId next_ = 1;
};

} // namespace engine
