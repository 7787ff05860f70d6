/*
 * Walks each line glyph by glyph with a pen that moves by kerning and advance, and appends a quad
 * to out for each glyph the atlas returns with a width. The steps mirror how TextMetrics measures,
 * so alignment by line.width fits what is drawn. Without a regular font nothing is added.
 */
#include "engine/render/TextBuilder.h"

#include "engine/render/Utf8.h"

#include <cmath>

namespace engine {

namespace {

float AlignOffset(HorizontalAlign align, float free) {
    switch (align) {
    case HorizontalAlign::Left:
        return 0;
    case HorizontalAlign::Center:
        return free * 0.5f;
    case HorizontalAlign::Right:
        return free;
    }
    return 0;
}

} // namespace

void TextBuilder::Build(GlyphAtlas& atlas, const std::vector<TextLine>& lines, int pixelSize,
                        HorizontalAlign align, float blockWidth, std::vector<GlyphQuad>& out) {
    const FontFace* regular = FontFace::Regular();
    if (!regular) return;
    const float size = static_cast<float>(pixelSize);
    const float lineHeight = TextMetrics::kLineSpacing * size;
    // Centre the font's ascent + descent inside each line box.
    const float baselineFromTop =
        (lineHeight - regular->Ascent(size) - regular->Descent(size)) * 0.5f + regular->Ascent(size);
    for (size_t k = 0; k < lines.size(); ++k) {
        const TextLine& line = lines[k];
        float pen = std::round(AlignOffset(align, blockWidth - line.width));
        // y grows upwards, so baselines are negative: at size 20, a baseline 19 below the line's
        // top gives -19, then -43 for the next line.
        float baseline = -std::round(static_cast<float>(k) * lineHeight + baselineFromTop);
        std::uint32_t previous = 0;
        bool previousBold = false;
        for (const TextRun& run : line.runs) {
            const FontFace* face = run.bold ? FontFace::Bold() : regular;
            for (std::size_t i = 0; i < run.text.size();) {
                std::uint32_t cp = utf8::Next(run.text, i);
                // Kerning as TextMetrics measures it: between neighbours of the same weight.
                if (previous && previousBold == run.bold) pen += face->Kerning(previous, cp, size);
                if (const AtlasGlyph* g = atlas.Find(*face, pixelSize, cp); g && g->width > 0) {
                    // Only the quad is snapped to whole pixels; pen keeps its fraction, so
                    // rounding errors don't add up along the line.
                    float left = std::round(pen) + static_cast<float>(g->offsetX);
                    float top = baseline - static_cast<float>(g->offsetY);
                    out.push_back({{left, top - static_cast<float>(g->height)},
                                   {left + static_cast<float>(g->width), top},
                                   {g->u0, g->v1},
                                   {g->u1, g->v0},
                                   run.color});
                }
                pen += face->Advance(cp, size);
                previous = cp;
                previousBold = run.bold;
            }
        }
    }
}

} // namespace engine
