// The single switch of the in-level HUD (movement buttons and top bar), and the one component through
// which the level flow and the player reach the game scene's panels.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "game/core/ILevelPanels.h"
#include "game/core/INorixPanels.h"
#include "game/core/SceneInstance.h"

namespace UIs {

class PanelHUD : public engine::Behaviour,
                 public Game::SceneInstance<PanelHUD>,
                 public Game::ILevelPanels,
                 public Game::INorixPanels {
  public:
    static void Describe(engine::TypeBuilder<PanelHUD>& b);

    void Awake() override;

    void ShowPanelButtons(bool isShow) override;

    // The level flow.
    void SetButtonsVisibility(bool isHideButtons) override;
    void ShowButtonSkip(bool isShow) override;
    void SetContinueOn(bool isContinueOn) override;
    void ShowDifficulty() override;
    void SetStones(const std::vector<engine::Component*>& stones) override;
    void SetLevelExit(Game::LevelExit& levelExit) override;
    void ShowLevelTextAnimation() override;
    void ShowBossTextAnimation() override;
    void ShowFadeScreen() override;
    void ShowLevelCompleteScreen() override;
    int CurrentLevelGolds() const override;
    void SetMessage(const std::string& text, float time) override;

    // The player.
    void SetInputControl(Game::InputControl& inputControl) override;
    void ButtonsDeath() override;
    void StopMessage() override;
    void SetMessage(const std::string& message) override;
    void HideMessage() override;
    void ShowPanelDeath(bool isShow) override;
};

} // namespace UIs
