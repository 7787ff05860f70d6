// A label: text laid out inside the element's rectangle, with optional <color=#RRGGBB>…</color> tags.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 36; // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    // Break lines at spaces to fit the width.
    bool wrap = true;
    // "Regular" or "Bold"; any other name is reported and drawn in magenta.
    std::string font = "Regular";

    Text() { raycastTarget = false; }
    static void Describe(TypeBuilder<Text>& b);

    void Draw(OverlayDrawList& list, const ElementLayout& layout) const override;

  private:
    bool KnownFont() const;
};

} // namespace engine
