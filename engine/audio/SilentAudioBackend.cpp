/*
 * Simulates playback with clock arithmetic. Start logs the play and opens a voice, and IsPlaying
 * compares the clip time used so far with the clip's length. A finished voice stays counted until
 * Stop erases it.
 */
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Time::realtimeSinceStartup; };
}

VoiceId SilentAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& s) {
    const double now = clock_();
    const VoiceId id = next_++;
    plays_.push_back({clip->name(), s.volume, s.pitch, s.loop, s.spatial, s.position, now, id});
    voices_[id] = {clip->length(), 0.0, now, s.pitch, s.loop};
    return id;
}

// Pitch changes the rate from now on; what has been played so far stays played.
void SilentAudioBackend::Update(VoiceId voice, const VoiceSettings& s) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const double now = clock_();
    Voice& v = it->second;
    // Bank the elapsed time at the old pitch before replacing it: 1 s at pitch 1, then 0.5 s at
    // pitch 2, makes 2 s of clip.
    v.played += (now - v.since) * v.pitch;
    v.since = now;
    v.pitch = s.pitch;
    v.loop = s.loop;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    // If looping is switched off after the length has passed, the voice ends at once.
    return v.loop || v.played + (clock_() - v.since) * v.pitch < v.length;
}

} // namespace engine
