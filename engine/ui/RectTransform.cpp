/*
 * Holds the layout fields and answers size and screen queries by building a fresh ElementLayout,
 * so results follow field changes at once.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementLayout.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& b) {
    b.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

Vector2 RectTransform::rectSize() const {
    return ElementLayout::Of(gameObject()).size;
}

ScreenRect RectTransform::GetScreenRect() const {
    return ElementLayout::Of(gameObject()).ScreenBounds();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = ElementLayout::Of(gameObject()).ScreenCorners();
    return {Vector3(c[0], 0), Vector3(c[1], 0), Vector3(c[2], 0), Vector3(c[3], 0)};
}

Vector2 RectTransform::screenPosition() const {
    ElementLayout l = ElementLayout::Of(gameObject());
    return l.ToScreen(l.pivotPoint());
}

// Does nothing on a root canvas, whose layout does not use anchoredPosition.
void RectTransform::SetScreenPosition(Vector2 screenPoint) {
    // The pivot maps to the screen through the parent's mapping after the local-position shift.
    if (Canvas* c = GetComponent<Canvas>(); c && c->isRootCanvas()) return;
    ElementLayout parentLayout = ElementLayout::ParentOf(gameObject());
    ElementLayout own = parentLayout.Child(gameObject());
    Vector2 wanted = parentLayout.FromScreen(screenPoint);
    Vector3 lp = transform().localPosition();
    // The layout's pivot point leaves out the local position, so it is added here. Scale and
    // rotation turn around the pivot and do not move it.
    Vector2 current = own.pivotPoint() + Vector2(lp.x, lp.y);
    // anchoredPosition moves the pivot one for one in the parent's units: wanted (120,40) against
    // current (100,50) adds (20,-10).
    anchoredPosition += wanted - current;
}

} // namespace engine
