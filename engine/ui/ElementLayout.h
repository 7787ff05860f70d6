// Where one UI element ends up: its rectangle in layout space (canvas units, before the element's
// own Transform offsets) and the mapping from that space to screen pixels, which carries the canvas
// scale and every Transform offset from the canvas down to and including this element.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/render/OverlayDrawList.h"

#include <array>

namespace engine {

class Canvas;
class GameObject;

class ElementLayout {
  public:
    Vector2 min{0, 0};  // bottom-left corner in layout space
    Vector2 size{0, 0}; // canvas units
    Vector2 pivot{0, 0};
    glm::mat3 toScreen{1.0f};

    // The whole screen for a root canvas.
    static ElementLayout ForCanvas(const Canvas& canvas);
    // A child laid out inside this element (a child without a RectTransform fills its parent).
    ElementLayout Child(const GameObject& child) const;
    // Walks up to the root canvas; without a canvas the screen itself is the parent at scale 1.
    static ElementLayout Of(const GameObject& object);
    // What the object is laid out in: its parent's layout, or the screen at scale 1.
    static ElementLayout ParentOf(const GameObject& object);

    Vector2 ToScreen(Vector2 layoutPoint) const;
    Vector2 FromScreen(Vector2 screenPoint) const;
    Vector2 pivotPoint() const { return min + size * pivot; }
    // Bottom left, top left, top right, bottom right, in screen pixels.
    std::array<Vector2, 4> ScreenCorners() const;
    ScreenRect ScreenBounds() const;
    bool Contains(Vector2 screenPoint) const;
    // Screen pixels per canvas unit along the element's vertical axis (font sizes follow it).
    float verticalScale() const;
    // Counter-clockwise rotation of the element's x axis on screen, in degrees.
    float rotationDegrees() const;
};

} // namespace engine
