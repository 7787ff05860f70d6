// The shop screen; what it offers is designer content.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace UIs {

class PanelShop : public engine::Behaviour, public Game::SceneInstance<PanelShop> {
  public:
    engine::Ref<engine::GameObject> background; // the screen

    static void Describe(engine::TypeBuilder<PanelShop>& b);

    void Awake() override;
    void Update() override;

    // Hiding shows the main menu again.
    void ShowPanelShop(bool isShow);
};

} // namespace UIs
