// Text measurement shared by the UI layout and the renderer; works headless. Uses the font the renderer
// draws with when its file is found, otherwise an approximate metric of the same shape.
#pragma once
#include "engine/core/MathTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text; // UTF-8, no line breaks
    Color color;
    bool bold = false;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0; // pixels
};

class TextMetrics {
  public:
    static constexpr float kLineSpacing = 1.2f; // line height as a multiple of the font size

    // Size in pixels of the laid-out text: width of the widest line, height = lines × 1.2 × fontSize
    // (one line for empty text). maxWidth > 0 wraps at spaces.
    static Vector2 Measure(std::string_view text, float fontSize, bool bold = false, bool richText = false,
                           float maxWidth = 0);
    // Splits text into lines of coloured runs, resolving rich-text tags when richText is set.
    static std::vector<TextLine> Layout(std::string_view text, float fontSize, const Color& color, bool bold,
                                        bool richText, float maxWidth = 0);
    // Advance width of one run in pixels.
    static float RunWidth(std::string_view text, float fontSize, bool bold);
};

} // namespace engine
