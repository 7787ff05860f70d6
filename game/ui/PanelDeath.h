// The death panel: continue from the last checkpoint by paying gold (the price doubles with every gold
// continue in the scene) or by a rewarded advertisement (a configured number of times per scene),
// restart the level, or go home. Each opening takes one choice: a second tap while the panel closes
// neither pays twice nor continues twice.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace Game {
class GameControl;
}

namespace UIs {

class ButtonActivator;

class PanelDeath : public engine::Behaviour, public Game::SceneInstance<PanelDeath> {
  public:
    engine::Ref<ButtonActivator> buttonContinueWithAdsActivator;
    engine::Ref<ButtonActivator> buttonContinueWithGoldsActivator;
    engine::Ref<engine::Text> TMPGoldsAmountForContinue;
    engine::Ref<engine::Text> TMPTotalGolds;
    engine::Ref<engine::GameObject> buttonSkip; // test aid, normally hidden
    engine::Ref<engine::Animator> anim;         // "IsShow"
    engine::Ref<Game::GameControl> gameControl;
    int continueCountWithAds = 0;
    int continueCountWithGolds = 0;
    int goldsAmountForContinue = 0; // the price when the panel last opened
    bool IsContinueOn = true;       // the level allows a continue

    static void Describe(engine::TypeBuilder<PanelDeath>& b);

    void Awake() override;

    void ShowPanelDeath(bool isShow);
    void SetContinueWithGoldsButton();
    void DisableContinueButtons();
    void SetContinueWithAdsButton(bool isEnable);
    void WatchAdsForContinue();
    // From the ads service; false means the advertisement was closed without a reward.
    void RewardedVideoResult(bool result);
    void UseGoldsForContinue();
    void RestartLevel();
    void BackToHome();
    void ShowButtonSkip(bool isShow);
    void SkipLevel();

  private:
    // Takes the opening's one choice; false when it was already taken.
    bool TakeChoice();
    Game::GameControl* Flow();
    void ReportContinue(bool isContinueWithAds);

    bool isWaitingForChoice = false;
};

} // namespace UIs
