// The game scene's level flow: start of the level, continue after death, restart and completion.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Directions.h"
#include "game/core/ILevelFlow.h"

namespace Game {

class GameControl : public engine::Behaviour, public ILevelFlow {
  public:
    Constants::Directions createDirection = Constants::Directions::RIGHT; // LEFT: players start facing left
    engine::TemplateRef prefabNorixSounds;
    bool isDisableAds = false;     // test switch: no banner, no interstitial
    bool isShowSkipButton = false; // test switch: the death panel's skip button
    bool isShowDifficulty = false; // test switch: the stone panel shows the difficulty
    bool isHideButtons = false;    // passed to the movement buttons

    static void Describe(engine::TypeBuilder<GameControl>& b);

    void Start() override;

    // False in a fresh scene; true from the first continue on: every later player is a recreation.
    bool IsNorixRecreate() const override { return isNorixRecreate_; }
    Constants::Directions CreateDirection() const override { return createDirection; }
    void SetIsNorixRecreate(bool value) { isNorixRecreate_ = value; }

    void PlayLevel();
    bool CreateLevel();
    void CreateNorix();
    // Called once the continue has been paid.
    void Continue();
    void RestartLevel();
    void LevelComplete();

  private:
    void ShowBanner();
    void CreateNorixSound();
    void SetTest();

    bool isNorixRecreate_ = false;
};

} // namespace Game
