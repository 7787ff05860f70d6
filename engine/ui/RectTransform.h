// The rectangle of a UI element, laid out inside its parent's rectangle. Units are canvas units
// (reference pixels); screen queries return screen pixels with the origin at the bottom left.
// The object's Transform adds to the layout: its local position (canvas units), scale and rotation
// about z move the element around its pivot, which is what animators and effects drive.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/render/OverlayDrawList.h"

#include <array>

namespace engine {

class RectTransform : public Component {
  public:
    // Fractions of the parent's rectangle: equal anchors pin a point, different ones stretch.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // Fraction of the own rectangle that anchoredPosition places and rotation turns around.
    Vector2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchor reference point (the game's "layout position").
    Vector2 anchoredPosition{0, 0};
    // Size added to the distance between the anchors; with pinned anchors it is the size.
    Vector2 sizeDelta{100, 100};

    static void Describe(TypeBuilder<RectTransform>& b);

    // Laid-out size in canvas units.
    Vector2 rectSize() const;
    // Axis-aligned bounds in screen pixels.
    ScreenRect GetScreenRect() const;
    // Corners in screen pixels (z = 0): bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The pivot in screen pixels; setting it changes anchoredPosition.
    Vector2 screenPosition() const;
    void SetScreenPosition(Vector2 screenPoint);
};

} // namespace engine
