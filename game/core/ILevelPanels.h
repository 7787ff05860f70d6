// What the level flow asks of the game scene's HUD (movement buttons, top bar, death, level start and
// complete panels, gold counter, fade screen). The HUD implements it on one component of its canvas;
// a scene without a HUD (tests, bare level scenes) logs the calls instead.
#pragma once
#include "game/core/SceneInterface.h"

#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace Game {

class LevelExit;

class ILevelPanels : public Game::SceneInterface<ILevelPanels> {
  public:
    static constexpr const char* PROVIDER = "HUD";
    virtual ~ILevelPanels() = default;

    virtual void ShowPanelButtons(bool isShow) = 0;            // the whole in-level HUD
    virtual void SetButtonsVisibility(bool isHideButtons) = 0; // the movement buttons
    virtual void ShowButtonSkip(bool isShow) = 0;              // death panel test button
    virtual void SetContinueOn(bool isContinueOn) = 0;         // death panel offers a continue
    virtual void ShowDifficulty() = 0;                         // stone panel test label
    // The level's stones in hierarchy order: one top-bar slot each, and the level-complete slots.
    virtual void SetStones(const std::vector<engine::Component*>& stones) = 0;
    virtual void SetLevelExit(LevelExit& levelExit) = 0; // the door the last stone opens
    virtual void ShowLevelTextAnimation() = 0;
    virtual void ShowBossTextAnimation() = 0;
    virtual void ShowFadeScreen() = 0;
    virtual void ShowLevelCompleteScreen() = 0;
    virtual int CurrentLevelGolds() const = 0; // gold collected in this level so far
    // The message line; a negative time keeps the text until it is replaced or stopped.
    virtual void SetMessage(const std::string& text, float time) = 0;
};

} // namespace Game
