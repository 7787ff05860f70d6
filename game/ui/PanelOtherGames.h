// The other-games screen: one button per promoted title, each opening its store page.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/IMenuScreen.h"
#include "game/core/SceneInstance.h"

namespace UIs {

class PanelOtherGames : public engine::Behaviour,
                        public Game::SceneInstance<PanelOtherGames>,
                        public Game::IMenuScreen {
  public:
    engine::Ref<engine::GameObject> background; // the screen

    static void Describe(engine::TypeBuilder<PanelOtherGames>& b);

    void Awake() override;

    Constants::MenuScreen Screen() const override { return Constants::MenuScreen::OTHER_GAMES; }
    void ShowScreen(bool isShow) override { ShowPanelOtherGames(isShow); }
    void Update() override;

    // Hiding shows the main menu again.
    void ShowPanelOtherGames(bool isShow);
};

} // namespace UIs
