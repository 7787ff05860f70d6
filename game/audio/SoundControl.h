// The persistent player of interface sounds, bound to buttons and panels in the scenes. Each sound
// index has its own fixed volume and pitch.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

#include <array>
#include <vector>

namespace Sounds {

class SoundControl : public Game::Singleton<SoundControl> {
  public:
    static constexpr size_t SOUND_COUNT = 30;

    engine::Ref<engine::AudioSource> audioSourceSound;
    std::vector<engine::AudioClipRef> clips; // by sound index
    bool IsSoundOn = true;
    std::array<float, SOUND_COUNT> VOLUME;
    std::array<float, SOUND_COUNT> PITCH;

    SoundControl();

    static void Describe(engine::TypeBuilder<SoundControl>& b);

    void Awake() override;
    void Start() override;

    // Silent for an index without a clip.
    void PlaySound(int soundIndex);
    // Takes the sound setting.
    void SetSound();

  private:
    engine::Routine TakeSettings();
};

} // namespace Sounds
