// A sound emitter on an object: one clip played with Play (optionally looping) plus any number of
// one-shots. Volume, pitch and position are live: changing them changes every voice still playing.
#pragma once
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

#include <vector>

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour {
  public:
    AudioClipRef clip;
    float volume = 1; // 0..1
    float pitch = 1;  // playback rate
    bool loop = false;
    bool playOnAwake = true; // starts `clip` whenever the source becomes active and enabled
    float spatialBlend = 0;  // 0 plays flat; above 0 plays at the object's position
    float minDistance = 1;   // world units of full volume before fall-off starts
    float maxDistance = 500;

    static void Describe(TypeBuilder<AudioSource>& b);

    // (Re)starts `clip` from its beginning. Disabled sources make no sound.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays a clip once at `volume * volumeScale`, beside whatever else this source plays.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the audio system each frame: pushes the settings to the voices, lets finished go.
    void Sync();
    // The backend is being replaced: forget its voices without touching it (their ids mean
    // nothing to the next one).
    void DropVoices() {
        voices_.clear();
        main_ = 0;
    }

  private:
    struct Voice {
        VoiceId id;
        float volumeScale;
        bool looping;
    };

    // 0 when nothing started (unknown clip, no free channel).
    VoiceId Start(const AudioClipRef& what, float volumeScale, bool looping);
    AudioBackend::VoiceSettings Settings(const Voice& voice) const;
    AudioBackend& Backend();

    std::vector<Voice> voices_;
    AudioSystem* system_ = nullptr;
    VoiceId main_ = 0; // the voice started by Play
};

} // namespace engine
