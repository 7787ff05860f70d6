// The main menu: the player's gold and the entries play and stones (and the settings, other-games
// and shop screens where the scene has them). Screens opened from here hide the menu and show it
// again when they close.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/IMenuScreen.h"
#include "game/core/SceneInstance.h"

#include <string>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace UIs {

class PanelMenuHome : public engine::Behaviour, public Game::SceneInstance<PanelMenuHome> {
  public:
    static constexpr float FADE_TIME = 0.15f; // seconds to black before the level loads

    engine::Ref<engine::GameObject> fadeScreen; // with an image; inactive until a level starts
    engine::Ref<engine::Text> TMPTotalGolds;
    engine::Ref<engine::Text> TMPMessage; // inactive until there is something to tell
    bool isDisableAds = false;            // no banner in this menu
    engine::Ref<engine::Animator> anim;   // "IsShow"

    static void Describe(engine::TypeBuilder<PanelMenuHome>& b);

    void Awake() override;
    void Start() override;

    // Offers the rating prompt at its play counts; true while it is shown (the menu waits for it).
    bool IsRateUsScreenShowing();
    void ShowPanelMenuHome(bool isShow);
    void SetTotalGoldsText();
    void ShowPanelStones();
    void ShowPanelSettings();
    void ShowPanelOtherGames();
    void ShowPanelShop();
    void PlayGame();

  private:
    // Hides the menu and opens the scene's panel for that screen; false when the scene has none.
    bool OpenScreen(Constants::MenuScreen which, const char* what);
    engine::Routine LoadGame();

    bool isLoading = false;
    bool isShown = false;
};

} // namespace UIs
