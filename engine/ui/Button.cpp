/*
 * Turns the press state kept by Selectable into events; pointer and scripted clicks share Click
 * and its interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& b) {
    DescribeSelectable(b);
    b.Field("onClick", &Button::onClick)
        .Field("onPress", &Button::onPress)
        .Field("onRelease", &Button::onRelease)
        .Op("Click", &Button::Click);
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Checked after the base call, which handles the press first.
    if (isPressed()) onPress.Invoke();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    // Saved first, because the base call may end the press.
    bool wasPressed = isPressed();
    Selectable::OnPointerUp(eventData);
    if (wasPressed) onRelease.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

} // namespace engine
