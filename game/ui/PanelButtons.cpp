/*
 * Turns button events into two held-direction flags that Update replays to the player's input
 * every frame, while jumps and stops are forwarded at once. Death clears the flags and sets
 * IsDeath, which shuts Update and the press handlers until SetInputControl binds an input and
 * clears it. Button places come from the saved layout, not from this object.
 */
#include "game/ui/PanelButtons.h"

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ControlType.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/SaveLoad.h"
#include "game/player/InputControl.h"

namespace UIs {

namespace {
// A slot that was never recorded (no settings panel has run yet) keeps the designer's place.
void PlaceButton(engine::GameObject* button, const Tarn::SV2& slot) {
    if (!button || !slot.IsSaved) return;
    if (auto* rect = button->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {slot.x, slot.y};
}
} // namespace

void PanelButtons::Describe(engine::TypeBuilder<PanelButtons>& b) {
    b.Field("buttons", &PanelButtons::buttons)
        .Op("ShowPanelButtons", &PanelButtons::ShowPanelButtons)
        .Op("AdjustButtons", &PanelButtons::AdjustButtons)
        .Op("SetButtonsVisibility", &PanelButtons::SetButtonsVisibility)
        .Op("MoveLeft", &PanelButtons::MoveLeft)
        .Op("MoveRight", &PanelButtons::MoveRight)
        .Op("Jump", &PanelButtons::Jump)
        .Op("MoveStop", &PanelButtons::MoveStop)
        .Op("Death", &PanelButtons::Death);
}

void PanelButtons::Awake() {
    if (!RegisterInstance(*this)) return;
    anim = GetComponent<engine::Animator>();
}

void PanelButtons::Update() {
    // With no input bound the flags are kept, so a direction pressed before SetInputControl takes
    // effect once it is called.
    if (IsDeath || !IC) return;
    if (isMoveRight) IC->MoveRight();
    if (isMoveLeft) IC->MoveLeft();
}

void PanelButtons::ShowPanelButtons(bool isShow) {
    // Reloaded at each showing, so a layout saved while the panel was hidden applies the next time
    // it opens.
    if (isShow) AdjustButtons();
    if (anim) anim->SetBool("IsShow", isShow);
}

void PanelButtons::AdjustButtons() {
    auto layout =
        Tarn::SaveLoad::LoadData<Tarn::ButtonPosititonsData>(Tarn::FileNames::BUTTON_POSITIONS_DATA_NAME);
    if (!layout) return;
    // This order must match the order of buttons. The loop stops at the shorter of the two lists,
    // so extra buttons keep their place.
    const Tarn::SV2* slots[] = {&layout->LEFT_CURRENT, &layout->RIGHT_CURRENT, &layout->JUMP_CURRENT};
    for (size_t i = 0; i < 3 && i < buttons.size(); ++i)
        PlaceButton(buttons[i].get(), *slots[i]);
}

void PanelButtons::SetButtonsVisibility(bool isHideForTest) {
    bool isVisible = Tarn::DefaultDataControl::Instance()->Control_Type() == Constants::ControlType::BUTTONS &&
                     !isHideForTest;
    for (auto& button : buttons)
        if (button) button->SetActive(isVisible);
}

void PanelButtons::MoveLeft() {
    if (IsDeath) return;
    // Each press clears the opposite flag, so the latest direction wins and Update sends one
    // command per frame.
    isMoveLeft = true;
    isMoveRight = false;
}

void PanelButtons::MoveRight() {
    if (IsDeath) return;
    isMoveRight = true;
    isMoveLeft = false;
}

void PanelButtons::Jump() {
    if (IsDeath || !IC) return;
    IC->Jump();
}

void PanelButtons::MoveStop() {
    if (IsDeath) return;
    isMoveLeft = false;
    isMoveRight = false;
    if (IC) IC->MoveStop();
}

void PanelButtons::Death() {
    IsDeath = true;
    isMoveLeft = false;
    isMoveRight = false;
}

void PanelButtons::SetInputControl(Game::InputControl& inputControl) {
    IC = &inputControl;
    IsDeath = false;
}

} // namespace UIs
