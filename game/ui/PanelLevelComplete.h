// The end screen of a level: the level number, the level's stones dropping into their slots one by
// one, the gold earned and the offer to double it for a rewarded advertisement; then the next level
// or home. Opens 1 s after the completion; the stones drop from 2 s on, 0.2 s apart, and the gold
// shows 0.2 s after the last stone.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/SceneInstance.h"

#include <vector>

namespace engine {
class Text;
}

namespace Game {
class Stone;
}

namespace UIs {

class ButtonActivator;

class PanelLevelComplete : public engine::Behaviour, public Game::SceneInstance<PanelLevelComplete> {
  public:
    static constexpr float COMPLETE_PITCH = 1.4f;
    static constexpr float GOLDS_PITCH = 2;
    static constexpr float SHOW_DELAY = 1;        // seconds from the completion to the screen
    static constexpr float FIRST_STONE_DELAY = 1; // seconds from the screen to the first stone
    static constexpr float STONE_INTERVAL = 0.2f; // seconds between stones, and before the gold
    static constexpr float DOUBLE_GOLDS_DELAY = 0.5f;
    static constexpr float GOLDS_PULSE_TIME = 0.25f; // seconds to grow, and again to shrink
    static constexpr float GOLDS_PULSE_GROWTH = 0.4f;

    engine::TemplateRef prefabLevelCompleteGoldsEffect;
    std::vector<engine::TemplateRef> prefabLevelCompleteStones; // by stone type: blue, green, red
    engine::Ref<engine::GameObject> background;                 // inactive until shown
    engine::Ref<engine::GameObject> stoneIconBackground;        // the first slot; the others copy it
    engine::Ref<engine::GameObject> doubleGoldsEffect;
    engine::Ref<engine::Text> TMPGolds;
    engine::Ref<engine::Text> TMPLevelText;
    engine::Ref<ButtonActivator> buttonActivatorDoubleGolds;
    std::vector<engine::Ref<Game::Stone>> Stones; // the level's stones, from the level creation
    std::vector<engine::Ref<engine::GameObject>> stoneIconBackgrounds;

    static void Describe(engine::TypeBuilder<PanelLevelComplete>& b);

    void Awake() override;

    void ShowLevelCompleteScreen();
    void SetLevelText();
    void SetStones();
    void SetGolds();
    void WatchAdsForDoubleCubePoints();
    // From the ads service; pays the level's gold a second time once per end screen.
    void RewardedVideoResult(bool result);
    void NextLevel();
    void BackToHome();

  private:
    engine::Routine ShowCompleteMenu();
    engine::Routine GiveDoubleCubePoints();
    engine::Routine ScaleGolds(float from, float to);
    void DropStone(size_t index);
    void CreateGoldsEffect();

    bool isDoubleGoldsOffered = false; // the advertisement was asked for and has not paid yet
};

} // namespace UIs
