/*
 * Turns a label's fields into one OverlayText per Draw call, placed in the layout's screen bounds,
 * and adds it to the given list. An unknown font changes only the colour, so the text still
 * appears.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/ui/ElementLayout.h"
#include "engine/ui/SpriteCatalog.h"

#include <set>

namespace engine {

void Text::Describe(TypeBuilder<Text>& b) {
    b.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("font", &Text::font)
        .Field("raycastTarget", &Text::raycastTarget);
}

bool Text::KnownFont() const {
    if (font == "Regular" || font == "Bold") return true;
    // Shared by all labels: a font name is reported once, with the first label that used it.
    static std::set<std::string> reported;
    if (reported.insert(font).second)
        Log::Warning("UI: unknown font \"{}\" on \"{}\", drawn in magenta", font, name());
    return false;
}

void Text::Draw(OverlayDrawList& list, const ElementLayout& layout) const {
    OverlayText t;
    t.rect = layout.ScreenBounds();
    t.text = text;
    t.fontSize = fontSize * layout.verticalScale();
    t.color = drawColor();
    float h = HorizontalFraction(alignment), v = VerticalFraction(alignment);
    // Exact comparison works because the fractions are exactly 0, 0.5 or 1. MiddleRight is 5: 5 %
    // 3 = 2 gives 1, Right, and 5 / 3 = 1 gives 0.5, Middle.
    t.horizontal = h == 0 ? HorizontalAlign::Left : h == 1 ? HorizontalAlign::Right : HorizontalAlign::Center;
    t.vertical = v == 1 ? VerticalAlign::Top : v == 0 ? VerticalAlign::Bottom : VerticalAlign::Middle;
    t.bold = font == "Bold";
    t.richText = richText;
    t.wrap = wrap;
    if (!KnownFont()) {
        Color m = SpriteCatalog::MissingColor();
        // Keeps the label's own alpha, so a faded label stays faded in magenta.
        t.color = {m.r, m.g, m.b, t.color.a};
    }
    list.AddText(t);
}

} // namespace engine
