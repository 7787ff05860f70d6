// Plays nothing and records every start, so tests and headless runs can check what was heard.
// Voices still run their course on the clock, so isPlaying and looping behave as with sound.
#pragma once
#include "engine/audio/AudioBackend.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SilentAudioBackend : public AudioBackend {
  public:
    struct Play {
        std::string clip; // the clip reference
        float volume;
        float pitch;
        bool loop;
        bool spatial;
        Vector3 position;
        double time;   // seconds on the backend's clock
        VoiceId voice; // for IsPlaying: whether this start is still heard
    };

    // The clock defaults to Time::realtimeSinceStartup: sounds play in real time, not game time.
    explicit SilentAudioBackend(std::function<double()> clock = {});

    const char* name() const override { return "silent"; }
    VoiceId Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Update(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetListener(const Vector3& position, const Quaternion&) override { listener_ = position; }

    const std::vector<Play>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    Vector3 listenerPosition() const { return listener_; }
    size_t voiceCount() const { return voices_.size(); }

  private:
    struct Voice {
        double length; // seconds of clip at pitch 1
        double played; // seconds of clip already played at `since`
        double since;
        float pitch;
        bool loop;
    };

    std::function<double()> clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<Play> plays_;
    Vector3 listener_{0, 0, 0};
    VoiceId next_ = 1;
};

} // namespace engine
