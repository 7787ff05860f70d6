// A TrueType face loaded with stb_truetype: glyph metrics for layout and glyph bitmaps for the atlas.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;     // from the pen position on the baseline to the top-left pixel, y down
    std::vector<std::uint8_t> pixels; // 8-bit coverage, row-major, top row first
};

class FontFace {
  public:
    ~FontFace();
    // Loads a .ttf file; null when the file is missing or not a font.
    static std::unique_ptr<FontFace> Load(const std::string& path);
    // The regular and bold faces from the installed system fonts (searched once); null when none found.
    static const FontFace* Regular();
    static const FontFace* Bold();
    // Path of the regular face, empty when none was found.
    static const std::string& RegularPath();

    // All metrics are in pixels for a font of pixelSize (the em height).
    float Advance(std::uint32_t codepoint, float pixelSize) const;
    float Kerning(std::uint32_t left, std::uint32_t right, float pixelSize) const;
    float Ascent(float pixelSize) const;
    float Descent(float pixelSize) const; // positive, below the baseline
    GlyphBitmap Rasterize(std::uint32_t codepoint, float pixelSize) const;

  private:
    FontFace() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
