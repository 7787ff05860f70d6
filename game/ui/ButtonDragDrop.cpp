/*
 * Moves a UI rectangle by the pointer's travel between drag events and hands the drop to
 * PanelButtonAdjust, which saves the layout. OnBeginDrag has to set the reference point before the
 * first OnDrag. Each OnDrag makes its step first, then tests the corners and undoes the step if
 * one is outside.
 */
#include "game/ui/ButtonDragDrop.h"

#include "engine/core/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PanelButtonAdjust.h"

namespace UIs {

void ButtonDragDrop::Describe(engine::TypeBuilder<ButtonDragDrop>& b) {
    b.Field("panelButtonAdjust", &ButtonDragDrop::panelButtonAdjust)
        .Field("buttonIndex", &ButtonDragDrop::buttonIndex);
}

void ButtonDragDrop::OnBeginDrag(engine::PointerEventData& eventData) {
    lastMousePosition = eventData.position;
}

void ButtonDragDrop::OnDrag(engine::PointerEventData& eventData) {
    engine::Vector2 p = eventData.position;
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // Restoring the layout position puts the handle back exactly where it was.
        engine::Vector2 before = rect->anchoredPosition;
        // Adds the pointer's travel instead of jumping to the pointer, which keeps the grip
        // offset: a handle at x 90, grabbed at 100 and dragged to 130, goes to 120.
        rect->SetScreenPosition(rect->screenPosition() + (p - lastMousePosition));
        if (!IsRectTransformInsideSreen(*rect)) rect->anchoredPosition = before;
    }
    lastMousePosition = p;
}

void ButtonDragDrop::OnDrop(engine::PointerEventData&) {
    if (panelButtonAdjust) panelButtonAdjust->SetButtonNewPositions(gameObject(), buttonIndex);
}

bool ButtonDragDrop::IsRectTransformInsideSreen(const engine::RectTransform& rect) {
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    // The far edges are exclusive: on a screen 1080 wide, a corner at x 1080 is already outside.
    for (const engine::Vector3& corner : rect.GetWorldCorners())
        if (corner.x < 0 || corner.x >= width || corner.y < 0 || corner.y >= height) return false;
    return true;
}

} // namespace UIs
