// A coloured rectangle, plain or showing a sprite; a sliced sprite keeps its border widths while the
// middle stretches (panels and buttons of any size from one picture).
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

class Image : public Graphic {
  public:
    // Content path of a PNG without extension, "Circle", or empty for a plain rectangle.
    std::string sprite;
    // Slice borders in canvas units: left, bottom, right, top. Zero stretches the whole sprite.
    Vector4 border{0, 0, 0, 0};

    static void Describe(TypeBuilder<Image>& b);

    void Draw(OverlayDrawList& list, const ElementLayout& layout) const override;
};

} // namespace engine
