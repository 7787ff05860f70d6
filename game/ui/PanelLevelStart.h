// The level title shortly after a fresh level start, and the boss warning in boss levels. A restart
// after death shows neither.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace engine {
class Text;
}

namespace UIs {

class PanelLevelStart : public engine::Behaviour, public Game::SceneInstance<PanelLevelStart> {
  public:
    static constexpr float LEVEL_TEXT_DELAY = 0.5f; // seconds of game time
    static constexpr int LEVEL_START_SOUND = 4;     // SoundControl's index of the level-start jingle
    static constexpr float BOSS_TEXT_DELAY = 3.5f;

    engine::Ref<engine::GameObject> backgroundLevelText; // activating it plays its appearance
    engine::Ref<engine::GameObject> backgroundBossText;
    engine::Ref<engine::Text> TMPLevelText;

    static void Describe(engine::TypeBuilder<PanelLevelStart>& b);

    void Awake() override;

    void ShowLevelTextAnimation();
    void ShowLevelText();
    void ShowBossTextAnimation();
    void ShowBossText();
};

} // namespace UIs
