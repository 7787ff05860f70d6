// The runtime's audio service: owns the backend, keeps the listener and the playing sources in
// step once a frame (after LateUpdate, so a camera moved there is heard where it ends up).
#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/System.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;

class AudioSystem : public System {
  public:
    // The current runtime's audio system.
    static AudioSystem& Get();

    // Backend selection. Without a call, the first sound picks: silent when the runtime is
    // headless, else the default device. Switching stops whatever is playing.
    void UseSilent();
    // Opens an OpenAL output (empty name: the default one). When it cannot be opened, falls back
    // to the silent backend with one warning and returns false.
    bool UseDevice(const std::string& deviceName = "");

    AudioBackend& backend();
    // The recording backend when it is the one in use, else null.
    SilentAudioBackend* recorder();

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void SetListener(AudioListener& listener);
    void ClearListener(const AudioListener& listener);
    AudioListener* listener() const { return listener_; }

    void FrameEnd() override;

  private:
    void Replace(std::unique_ptr<AudioBackend> next);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    AudioListener* listener_ = nullptr;
};

} // namespace engine
