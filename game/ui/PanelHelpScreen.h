// The help scene: shows the first help screen before the first level and the second before the
// second world, once each per installation, then starts the level from its play button.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace UIs {

class PanelHelpScreen : public engine::Behaviour, public Game::SceneInstance<PanelHelpScreen> {
  public:
    static constexpr float SHOW_TIME = 0.2f; // seconds of the scale-in

    // Each screen has an animator with the bool "IsShow", set once the screen has grown to full size.
    engine::Ref<engine::GameObject> backgroundHelpScreen0;
    engine::Ref<engine::GameObject> backgroundHelpScreen1;

    static void Describe(engine::TypeBuilder<PanelHelpScreen>& b);

    void Awake() override;
    void Start() override;

    // Picks the first screen not yet seen by the saved flags, marks it seen and shows it.
    void ShowHelpScreen();
    void StartGame();

  private:
    engine::Routine ShowHelpScreenBackground(engine::Ref<engine::GameObject> screen);
};

} // namespace UIs
