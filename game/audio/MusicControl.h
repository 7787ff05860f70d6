// The persistent background-music player. It follows the music setting, and plays the front-end
// loop held by its source outside the levels and each world's own loop inside them.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

#include <vector>

namespace Sounds {

class MusicControl : public Game::Singleton<MusicControl> {
  public:
    std::vector<engine::AudioClipRef> worldMusic; // one loop per world, by world index

    static void Describe(engine::TypeBuilder<MusicControl>& b);

    void Awake() override;
    void Start() override;

    // Starts the music when the setting is on and it is not playing; stops it when the setting is off.
    void SetMusic();
    // Switches to the loop of the world (0, 1, 2) or, for any other value, to the front-end loop.
    // The new loop starts from its beginning; the same loop again plays on undisturbed.
    void PlayWorldMusic(int world);
    void PlayFrontEndMusic() { PlayWorldMusic(-1); }

    engine::AudioSource* Source() const { return audio_.get(); }

  private:
    engine::Routine TakeSettings();

    engine::Ref<engine::AudioSource> audio_;
    engine::AudioClipRef frontEndMusic_;
};

} // namespace Sounds
