/*
 * Keeps the target graphic's tint in step with the pressed and interactable state.
 */
#include "engine/ui/Selectable.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press taken while not interactable is not remembered, so enabling the element mid-press
    // does not make it look pressed.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Sets normalColor directly because ApplyTint gives a disabled component disabledColor.
    if (Graphic* g = targetGraphic.get()) g->tint = normalColor;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

} // namespace engine
