/*
 * Turns presses and releases on one button into PanelButtons calls chosen by buttonType; without a
 * panel both handlers do nothing.
 */
#include "game/ui/ButtonController.h"

#include "game/ui/PanelButtons.h"

namespace UIs {

void ButtonController::Describe(engine::TypeBuilder<ButtonController>& b) {
    b.Field("panelButtons", &ButtonController::panelButtons)
        .Field("buttonType", &ButtonController::buttonType);
}

void ButtonController::OnPointerDown(engine::PointerEventData&) {
    if (!panelButtons) return;
    switch (buttonType) {
    case ButtonType::JUMP:
        panelButtons->Jump();
        break;
    case ButtonType::LEFT:
        panelButtons->MoveLeft();
        break;
    case ButtonType::RIGHT:
        panelButtons->MoveRight();
        break;
    }
}

void ButtonController::OnPointerUp(engine::PointerEventData&) {
    // JUMP is left out so that tapping it while another finger holds RIGHT does not send the stop
    // that would end the run.
    if (panelButtons && buttonType != ButtonType::JUMP) panelButtons->MoveStop();
}

} // namespace UIs
