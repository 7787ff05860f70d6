/*
 * Forwards commands to the Movement on the same object, dropping runs and jumps while
 * IsDisableControl is set. Start hands this component to the HUD, so the buttons steer the current
 * player.
 */
#include "game/player/InputControl.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/INorixPanels.h"
#include "game/player/Movement.h"

namespace Game {

void InputControl::Describe(engine::TypeBuilder<InputControl>& b) {
    b.Op("MoveRight", &InputControl::MoveRight)
        .Op("MoveLeft", &InputControl::MoveLeft)
        .Op("Jump", &InputControl::Jump)
        .Op("MoveStop", &InputControl::MoveStop)
        .Op("SetDisableControl", &InputControl::SetDisableControl)
        .Op("EnableControl", &InputControl::EnableControl);
}

void InputControl::Awake() {
    movement = GetComponent<Movement>();
}

void InputControl::Start() {
    INorixPanels::With("the movement buttons' player", [this](INorixPanels& p) { p.SetInputControl(*this); });
}

void InputControl::MoveRight() {
    if (!IsDisableControl) movement->MoveRight();
}

void InputControl::MoveLeft() {
    if (!IsDisableControl) movement->MoveLeft();
}

void InputControl::Jump() {
    if (!IsDisableControl) movement->Jump();
}

void InputControl::MoveStop() {
    // Not gated: a direction released while control is off must still end the run.
    movement->MoveStop();
}

void InputControl::SetDisableControl(bool isDisable) {
    IsDisableControl = isDisable;
    // Runs for either value, so giving control back this way also halts the player; EnableControl
    // lifts the gate and leaves the motion alone.
    movement->MoveStop();
}

void InputControl::EnableControl() {
    IsDisableControl = false;
}

} // namespace Game
