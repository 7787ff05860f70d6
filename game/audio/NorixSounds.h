// The game scene's sound-effect player: the player's sounds by index, any clip handed to it, and
// positional one-shots for hazards, bullets and bosses. Every call is silent while sound is off.
// Volume and pitch are settings of the one flat source, so a new sound retunes those still playing.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/core/NorixSoundIndex.h"
#include "game/core/Singleton.h"

#include <vector>

namespace Sounds {

class NorixSounds : public Game::Singleton<NorixSounds> {
  public:
    static constexpr float ONE_SHOT_3D_LIFETIME = 3; // seconds a positional one-shot object lives

    engine::Ref<engine::AudioSource> audio; // plays every flat sound
    // A template whose root is inactive and holds a positional source; each copy plays once.
    engine::TemplateRef oneShotAudio3D;
    std::vector<engine::AudioClipRef> jumpClips; // one picked at random per jump
    std::vector<engine::AudioClipRef> misc;      // the clip of every other index at its value
    bool isSoundOn = false;

    static void Describe(engine::TypeBuilder<NorixSounds>& b);

    // Takes the sound setting; called after creation and whenever the player toggles sound.
    void SetSound();
    void PlaySound(Constants::NorixSoundIndex index, float volume, float pitch = 1.0f);
    void PlaySound(const engine::AudioClipRef& clip, float volume, float pitch = 1.0f);
    void PlaySound3D(const engine::Vector3& pos, const engine::AudioClipRef& clip, float volume,
                     float pitch = 1.0f);

  private:
    void PlayFlat(const engine::AudioClipRef& clip, float volume, float pitch);
    bool isMissingWarned_ = false;
};

} // namespace Sounds
