// The shop screen; what it offers is designer content.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/IMenuScreen.h"
#include "game/core/SceneInstance.h"

namespace UIs {

class PanelShop : public engine::Behaviour, public Game::SceneInstance<PanelShop>, public Game::IMenuScreen {
  public:
    engine::Ref<engine::GameObject> background; // the screen

    static void Describe(engine::TypeBuilder<PanelShop>& b);

    void Awake() override;

    Constants::MenuScreen Screen() const override { return Constants::MenuScreen::SHOP; }
    void ShowScreen(bool isShow) override { ShowPanelShop(isShow); }
    void Update() override;

    // Hiding shows the main menu again.
    void ShowPanelShop(bool isShow);
};

} // namespace UIs
