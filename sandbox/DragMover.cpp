/*
 * Moves the element by the pointer's delta and takes the step back if a corner lands off the
 * screen.
 */
#include "sandbox/DragMover.h"

#include "engine/core/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Sandbox {

using namespace engine;

namespace {
bool InsideScreen(const RectTransform& rt) {
    // The far edges are exclusive: at width 1080, an x of 1079 is inside and 1080 is not.
    for (const Vector3& c : rt.GetWorldCorners())
        if (c.x < 0 || c.x >= Screen::width || c.y < 0 || c.y >= Screen::height) return false;
    return true;
}
} // namespace

void DragMover::Describe(TypeBuilder<DragMover>& b) {
    b.Field("keepOnScreen", &DragMover::keepOnScreen);
}

void DragMover::OnDrag(PointerEventData& eventData) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 before = rt->anchoredPosition;
    rt->SetScreenPosition(rt->screenPosition() + eventData.delta);
    if (keepOnScreen && !InsideScreen(*rt)) rt->anchoredPosition = before;
}

} // namespace Sandbox
