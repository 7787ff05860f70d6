#include "game/audio/MusicControl.h"

#include "engine/core/Log.h"
#include "game/persistence/DefaultDataControl.h"

namespace Sounds {

void MusicControl::Describe(engine::TypeBuilder<MusicControl>& b) {
    b.Field("worldMusic", &MusicControl::worldMusic)
        .Op("SetMusic", &MusicControl::SetMusic)
        .Op("PlayWorldMusic", &MusicControl::PlayWorldMusic)
        .Op("PlayFrontEndMusic", &MusicControl::PlayFrontEndMusic);
}

void MusicControl::Awake() {
    if (!RegisterInstance(*this)) return;
    // Created on demand (a scene without the player): a source of its own, with no music in it.
    audio_ = GetComponent<engine::AudioSource>();
    if (!audio_) audio_ = gameObject().AddComponent<engine::AudioSource>();
    // The setting decides when music starts, not the source waking up.
    audio_->playOnAwake = false;
    audio_->loop = true;
    audio_->Stop();
    frontEndMusic_ = audio_->clip;
}

void MusicControl::Start() {
    if (IsInstance()) StartRoutine(TakeSettings());
}

engine::Routine MusicControl::TakeSettings() {
    // The save store loads the settings in its own Start; the first frame has run them all.
    co_await engine::NextFrame();
    SetMusic();
}

void MusicControl::SetMusic() {
    if (!audio_) return;
    bool isOn = Tarn::DefaultDataControl::Instance()->IsMusicOn();
    if (isOn && !audio_->isPlaying())
        audio_->Play();
    else if (!isOn && audio_->isPlaying())
        audio_->Stop();
}

void MusicControl::PlayWorldMusic(int world) {
    if (!audio_) return;
    engine::AudioClipRef next = frontEndMusic_;
    if (world >= 0 && static_cast<size_t>(world) < worldMusic.size() && worldMusic[world])
        next = worldMusic[world];
    if (next == audio_->clip) return;
    bool wasPlaying = audio_->isPlaying();
    audio_->Stop();
    audio_->clip = next;
    if (wasPlaying) audio_->Play();
}

} // namespace Sounds
