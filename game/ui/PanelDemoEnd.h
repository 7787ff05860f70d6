// The demo-end scene: the player has finished every level this build carries.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "game/core/SceneInstance.h"

namespace UIs {

class PanelDemoEnd : public engine::Behaviour, public Game::SceneInstance<PanelDemoEnd> {
  public:
    static void Describe(engine::TypeBuilder<PanelDemoEnd>& b);

    void Awake() override;
    void Update() override;

    void BackToHome();

  private:
    bool isLeaving_ = false;
};

} // namespace UIs
