/*
 * Plays flat sounds through one shared source and positional sounds through short-lived copies of
 * a template. The PlaySound overloads check the sound setting and end in PlayFlat, while
 * PlaySound3D builds an object per sound. Nothing is heard until SetSound has read the setting,
 * because isSoundOn starts false.
 */
#include "game/audio/NorixSounds.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/core/RND.h"
#include "game/persistence/DefaultDataControl.h"

namespace Sounds {

using Constants::NorixSoundIndex;

void NorixSounds::Describe(engine::TypeBuilder<NorixSounds>& b) {
    b.Field("audio", &NorixSounds::audio)
        .Field("oneShotAudio3D", &NorixSounds::oneShotAudio3D)
        .Field("jumpClips", &NorixSounds::jumpClips)
        .Field("misc", &NorixSounds::misc)
        .Op("SetSound", &NorixSounds::SetSound);
}

void NorixSounds::SetSound() {
    isSoundOn = Tarn::DefaultDataControl::Instance()->IsSoundOn();
}

void NorixSounds::PlaySound(NorixSoundIndex index, float volume, float pitch) {
    if (!isSoundOn) return;
    if (index == NorixSoundIndex::JUMP) {
        // Jumps have a list of their own and never look in misc; the empty check keeps the random
        // pick from running on no clips.
        if (!jumpClips.empty()) PlayFlat(Game::RND::GetListIndex(jumpClips), volume, pitch);
        return;
    }
    // The index value is the position in misc, so the order of clips in content must match the
    // enum.
    size_t at = static_cast<size_t>(index);
    if (at < misc.size() && misc[at]) {
        PlayFlat(misc[at], volume, pitch);
    } else if (!isMissingWarned_) {
        // Content without a clip for a sound stays silent for it; say so once, not every time.
        isMissingWarned_ = true;
        engine::Log::Warning("NorixSounds has no clip for {}", engine::EnumName(index));
    }
}

void NorixSounds::PlaySound(const engine::AudioClipRef& clip, float volume, float pitch) {
    if (isSoundOn) PlayFlat(clip, volume, pitch);
}

void NorixSounds::PlayFlat(const engine::AudioClipRef& clip, float volume, float pitch) {
    if (!audio || !clip) return;
    audio->volume = volume;
    audio->pitch = pitch;
    audio->PlayOneShot(clip);
}

void NorixSounds::PlaySound3D(const engine::Vector3& pos, const engine::AudioClipRef& clip, float volume,
                              float pitch) {
    if (!isSoundOn || !clip || !oneShotAudio3D) return;
    // The copy starts inactive like its template, which leaves time to set the clip, volume and
    // pitch before playOnAwake takes effect on activation.
    engine::GameObject* object = engine::Instantiate(oneShotAudio3D.Get(), pos, engine::math::kIdentity);
    if (!object) return;
    auto* source = object->GetComponent<engine::AudioSource>();
    if (!source) {
        engine::Log::Warning("One-shot template \"{}\" has no audio source", oneShotAudio3D.path);
        // Without a source the copy would never play, so it is removed at once instead of
        // lingering in the scene.
        engine::Destroy(object);
        return;
    }
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->playOnAwake = true;
    object->SetActive(true); // plays now
    // Delayed removal: a sound has to finish within this time, counting any slowdown from a low
    // pitch.
    engine::Destroy(object, ONE_SHOT_3D_LIFETIME);
}

} // namespace Sounds
