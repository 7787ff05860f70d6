// The three on-screen movement buttons of the game scene. They turn presses into the player's input
// commands: run every frame while a direction is held, jump once per press, stop on release. From the
// player's death until the next player registers every press is ignored.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

#include <vector>

namespace engine {
class Animator;
}

namespace Game {
class InputControl;
}

namespace UIs {

class PanelButtons : public engine::Behaviour, public Game::SceneInstance<PanelButtons> {
  public:
    // Left, right, jump.
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::Animator> anim; // "IsShow" slides the panel in and out
    engine::Ref<Game::InputControl> IC; // the current player's input
    bool isMoveLeft = false;            // never both
    bool isMoveRight = false;
    bool IsDeath = false;

    static void Describe(engine::TypeBuilder<PanelButtons>& b);

    void Awake() override;
    void Update() override;

    void ShowPanelButtons(bool isShow);
    // Puts the buttons where the user last arranged them.
    void AdjustButtons();
    // The buttons are there only for button control and when the level does not hide them.
    void SetButtonsVisibility(bool isHideForTest = false);
    void MoveLeft();
    void MoveRight();
    void Jump();
    // Releasing either direction stops, even while the other one is still held.
    void MoveStop();
    void Death();
    // A new player takes over the buttons.
    void SetInputControl(Game::InputControl& inputControl);
};

} // namespace UIs
