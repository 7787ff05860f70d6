#include "game/audio/SoundControl.h"

#include "game/persistence/DefaultDataControl.h"

namespace Sounds {

SoundControl::SoundControl() {
    VOLUME.fill(1);
    PITCH.fill(1);
    VOLUME[0] = 0.5f;
    VOLUME[1] = 0.5f;
    VOLUME[2] = 0.25f;
    VOLUME[3] = 0.1f;
    PITCH[3] = 0.6f;
}

void SoundControl::Describe(engine::TypeBuilder<SoundControl>& b) {
    b.Field("audioSourceSound", &SoundControl::audioSourceSound)
        .Field("clips", &SoundControl::clips)
        .Op("PlaySound", &SoundControl::PlaySound)
        .Op("SetSound", &SoundControl::SetSound);
}

void SoundControl::Awake() {
    RegisterInstance(*this);
}

void SoundControl::Start() {
    // Interface sounds follow the player's sound setting like every other sound. The save store
    // loads the settings in its own Start, so they are taken one frame later.
    if (IsInstance()) StartRoutine(TakeSettings());
}

engine::Routine SoundControl::TakeSettings() {
    co_await engine::NextFrame();
    SetSound();
}

void SoundControl::PlaySound(int soundIndex) {
    if (!IsSoundOn || !audioSourceSound || soundIndex < 0) return;
    size_t at = static_cast<size_t>(soundIndex);
    if (at >= clips.size() || at >= SOUND_COUNT || !clips[at]) return;
    audioSourceSound->volume = VOLUME[at];
    audioSourceSound->pitch = PITCH[at];
    audioSourceSound->PlayOneShot(clips[at]);
}

void SoundControl::SetSound() {
    IsSoundOn = Tarn::DefaultDataControl::Instance()->IsSoundOn();
}

} // namespace Sounds
