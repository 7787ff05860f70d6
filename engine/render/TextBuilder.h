// Turns laid-out text lines into glyph quads from the atlas. Pixel space, y up, origin at the top-left
// corner of the text block; the caller maps the quads to the screen or the world.
#pragma once
#include "engine/render/GlyphAtlas.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/render/TextMetrics.h"

#include <vector>

namespace engine {

struct GlyphQuad {
    Vector2 min, max;     // bottom-left and top-right corners
    Vector2 uvMin, uvMax; // texture coordinates at min and max
    Color color;
};

class TextBuilder {
  public:
    // lines must be laid out at pixelSize; each line is aligned inside blockWidth.
    static void Build(GlyphAtlas& atlas, const std::vector<TextLine>& lines, int pixelSize,
                      HorizontalAlign align, float blockWidth, std::vector<GlyphQuad>& out);
    static float BlockHeight(size_t lineCount, float pixelSize) {
        return static_cast<float>(lineCount) * TextMetrics::kLineSpacing * pixelSize;
    }
};

} // namespace engine
