/*
 * Turns text into measured lines in three steps: Decode resolves the tags and gives each code
 * point its style, BreakLines cuts the result into ranges, and ToRuns joins neighbours of equal
 * style. Layout runs all three, and Measure takes its size from Layout, so both agree on where
 * lines break. Widths come from Advance, which falls back to fixed proportions when there is no
 * font face.
 */
#include "engine/render/TextMetrics.h"

#include "engine/render/FontFace.h"
#include "engine/render/Utf8.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

struct Style {
    Color color;
    bool bold = false;
};

struct StyledChar {
    std::uint32_t cp;
    Style style;
};

// Used when no font file is installed: DejaVu Sans averages about 0.6 em per glyph.
float ApproximateAdvance(std::uint32_t cp, float fontSize, bool bold) {
    // At size 20 this gives 6.4 for a space, 12 for a regular glyph and 13.2 for a bold one.
    if (cp == ' ') return fontSize * 0.32f;
    return fontSize * (bold ? 0.66f : 0.6f);
}

const FontFace* FaceFor(bool bold) {
    return bold ? FontFace::Bold() : FontFace::Regular();
}

// Kerning with the character before is counted in this one's advance, so a range's width is a
// plain sum; the first character of a line gets a null previous.
float Advance(const StyledChar* previous, const StyledChar& c, float fontSize) {
    const FontFace* face = FaceFor(c.style.bold);
    if (!face) return ApproximateAdvance(c.cp, fontSize, c.style.bold);
    float advance = face->Advance(c.cp, fontSize);
    if (previous && previous->style.bold == c.style.bold)
        advance += face->Kerning(previous->cp, c.cp, fontSize);
    return advance;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    // Alpha stays 1 in the seven-character form, whose loop stops after three pairs.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        int high = HexDigit(hex[1 + k * 2]), low = HexDigit(hex[2 + k * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // The digits "80" give 8 * 16 + 0 = 128, a channel of about 0.5.
        channels[k] = (high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Applies one tag to the style stack; false when the text at '<' is not a tag we know.
bool ApplyTag(std::string_view tag, std::vector<Style>& stack) {
    // Pushing a changed copy of the top style keeps the rest of it, so bold inside a colour stays
    // coloured.
    if (tag == "b") {
        Style s = stack.back();
        s.bold = true;
        stack.push_back(s);
        return true;
    }
    if (tag.starts_with("color=")) {
        auto color = ParseHexColor(tag.substr(6));
        if (!color) return false;
        Style s = stack.back();
        s.color = *color;
        stack.push_back(s);
        return true;
    }
    if (tag == "/b" || tag == "/color") {
        // Either closing tag undoes the latest opening one, whatever its kind. The base style is
        // never popped, so stack.back() stays valid in Decode.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    return false;
}

std::vector<StyledChar> Decode(std::string_view text, const Style& base, bool richText) {
    std::vector<StyledChar> chars;
    std::vector<Style> stack{base};
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            std::size_t close = text.find('>', i);
            // An unknown tag or a '<' without '>' falls through, and only the '<' is taken as text
            // before the scan goes on.
            if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1), stack)) {
                i = close + 1;
                continue;
            }
        }
        chars.push_back({utf8::Next(text, i), stack.back()});
    }
    return chars;
}

// Breaks the decoded text into lines of character ranges: at '\n', and at the last space before a line
// would exceed maxWidth (a single word longer than the line stays whole).
struct LineRange {
    // end is exclusive; the space or newline that broke the line belongs to neither side.
    std::size_t begin, end;
    float width;
};

float RangeWidth(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end, float fontSize) {
    float width = 0;
    for (std::size_t k = begin; k < end; ++k)
        width += Advance(k > begin ? &chars[k - 1] : nullptr, chars[k], fontSize);
    return width;
}

std::vector<LineRange> BreakLines(const std::vector<StyledChar>& chars, float fontSize, float maxWidth) {
    std::vector<LineRange> lines;
    std::size_t begin = 0;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t lastSpace = kNone;
    float width = 0;
    for (std::size_t k = 0; k < chars.size(); ++k) {
        if (chars[k].cp == '\n') {
            lines.push_back({begin, k, width});
            begin = k + 1;
            width = 0;
            lastSpace = kNone;
            continue;
        }
        width += Advance(k > begin ? &chars[k - 1] : nullptr, chars[k], fontSize);
        // Fallback metrics at size 10 make "ab cd" 27.2 wide; with maxWidth 25, reaching the d
        // splits it into "ab" and "cd", each 12 wide. A space itself never causes a break, so
        // trailing spaces may stick out.
        if (maxWidth > 0 && width > maxWidth && chars[k].cp != ' ' && lastSpace != kNone) {
            lines.push_back({begin, lastSpace, RangeWidth(chars, begin, lastSpace, fontSize)});
            begin = lastSpace + 1;
            lastSpace = kNone;
            // Measured anew because the new line's first character no longer has kerning.
            width = RangeWidth(chars, begin, k + 1, fontSize);
        }
        if (chars[k].cp == ' ') lastSpace = k;
    }
    // Pushed even when empty, so empty text gives one line and a final newline gives an empty last
    // one.
    lines.push_back({begin, chars.size(), width});
    return lines;
}

TextLine ToRuns(const std::vector<StyledChar>& chars, const LineRange& range) {
    TextLine line;
    line.width = range.width;
    for (std::size_t k = range.begin; k < range.end; ++k) {
        const Style& s = chars[k].style;
        if (line.runs.empty() || !(line.runs.back().color == s.color) || line.runs.back().bold != s.bold)
            line.runs.push_back({{}, s.color, s.bold});
        utf8::Append(line.runs.back().text, chars[k].cp);
    }
    return line;
}

} // namespace

std::vector<TextLine> TextMetrics::Layout(std::string_view text, float fontSize, const Color& color,
                                          bool bold, bool richText, float maxWidth) {
    std::vector<StyledChar> chars = Decode(text, Style{color, bold}, richText);
    std::vector<TextLine> lines;
    for (const LineRange& range : BreakLines(chars, fontSize, maxWidth))
        lines.push_back(ToRuns(chars, range));
    return lines;
}

Vector2 TextMetrics::Measure(std::string_view text, float fontSize, bool bold, bool richText,
                             float maxWidth) {
    std::vector<TextLine> lines = Layout(text, fontSize, Color{}, bold, richText, maxWidth);
    float width = 0;
    for (const TextLine& line : lines)
        width = std::max(width, line.width);
    return {width, lines.size() * kLineSpacing * fontSize};
}

float TextMetrics::RunWidth(std::string_view text, float fontSize, bool bold) {
    // Rich text is off, so a tag in the text is measured as ordinary characters.
    std::vector<StyledChar> chars = Decode(text, Style{Color{}, bold}, false);
    return RangeWidth(chars, 0, chars.size(), fontSize);
}

} // namespace engine
