/*
 * Plays clips through the audio system's backend and tracks the voices it started. Play owns one
 * main voice that it restarts, while PlayOneShot adds voices beside it. Both go through Start,
 * which joins the system on first use; Sync then sends current settings to live voices and drops
 * finished ones. Disabling stops everything and leaves the system.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& b) {
    b.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance);
    b.Op("Play", &AudioSource::Play).Op("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    // Only the previous main voice is cut off; one-shots play on.
    if (main_) {
        Backend().Stop(main_);
        std::erase_if(voices_, [&](const Voice& v) { return v.id == main_; });
    }
    main_ = Start(clip, 1, loop);
}

void AudioSource::Stop() {
    // With no system yet the list is empty, so the null pointer is not touched.
    for (const Voice& v : voices_)
        system_->backend().Stop(v.id);
    voices_.clear();
    main_ = 0;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    Start(oneShot, volumeScale, false);
}

// Voices exist only once the source has reached its system, so an idle source touches nothing.
bool AudioSource::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return system_->backend().IsPlaying(v.id); });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Also makes the second call harmless when OnDestroy follows OnDisable.
    if (!system_) return;
    Stop();
    system_->Unregister(*this);
    system_ = nullptr;
}

void AudioSource::OnDestroy() {
    OnDisable();
}

void AudioSource::Sync() {
    std::erase_if(voices_, [&](const Voice& v) {
        if (system_->backend().IsPlaying(v.id)) {
            system_->backend().Update(v.id, Settings(v));
            return false;
        }
        system_->backend().Stop(v.id);
        // Forgetting the finished id keeps Play from stopping a voice that is already gone.
        if (v.id == main_) main_ = 0;
        return true;
    });
}

VoiceId AudioSource::Start(const AudioClipRef& what, float volumeScale, bool looping) {
    const auto loaded = what.Get();
    if (!loaded) return 0;
    AudioBackend& backend = Backend();
    // The shared settings apply at once to what is already playing, not just from the next frame.
    Sync();
    const Voice voice{backend.Start(loaded, Settings({0, volumeScale, looping})), volumeScale, looping};
    // Id 0 means the voice did not start, so there is nothing to track.
    if (voice.id) voices_.push_back(voice);
    return voice.id;
}

AudioBackend::VoiceSettings AudioSource::Settings(const Voice& voice) const {
    AudioBackend::VoiceSettings s;
    // The product is clamped: volume 0.8 with a scale of 2 gives 1.6, played at 1.
    s.volume = std::clamp(volume * voice.volumeScale, 0.0f, 1.0f);
    s.pitch = pitch;
    s.loop = voice.looping;
    // Acts as a switch: 0.1 is as spatial as 1.
    s.spatial = spatialBlend > 0;
    s.position = transform().position();
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    return s;
}

// Reached on first use, not in OnEnable: another component's Awake may play this source first.
AudioBackend& AudioSource::Backend() {
    if (!system_) {
        system_ = &AudioSystem::Get();
        system_->Register(*this);
    }
    return system_->backend();
}

} // namespace engine
