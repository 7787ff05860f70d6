// Base of the drawable UI elements (Image, Text): colour, whether it catches pointer events, and the
// tint a Button or Slider lays over it for its pressed and disabled looks.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"

namespace engine {

class ElementLayout;
class OverlayDrawList;

class Graphic : public Behaviour {
  public:
    Color color{1, 1, 1, 1};
    // Only raycast targets are hit by the pointer; they block whatever lies below them.
    bool raycastTarget = true;
    // Set by selectables, multiplied into color when drawn; not a designer field.
    Color tint{1, 1, 1, 1};

    Color drawColor() const;
    virtual void Draw(OverlayDrawList& list, const ElementLayout& layout) const = 0;
};

} // namespace engine
