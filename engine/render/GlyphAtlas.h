// Rasterised glyphs of the system font packed into one texture, added on first use: white, with the
// glyph's coverage as alpha.
#pragma once
#include "engine/render/FontFace.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <tuple>
#include <unordered_map>

namespace engine {

struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // v0 is the glyph's top row
    int width = 0, height = 0;            // pixels; zero for blank glyphs such as spaces
    int offsetX = 0, offsetY = 0;         // from the pen on the baseline to the top-left pixel, y down
};

class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null when the atlas is full; it starts over at the next BeginFrame.
    const AtlasGlyph* Find(const FontFace& face, int pixelSize, std::uint32_t codepoint);
    void BeginFrame();
    GLuint texture() const { return texture_; }

  private:
    struct KeyHash {
        size_t operator()(const std::tuple<const FontFace*, int, std::uint32_t>& k) const;
    };
    bool Place(int width, int height, int& x, int& y);
    void Reset();

    GLuint texture_ = 0;
    std::unordered_map<std::tuple<const FontFace*, int, std::uint32_t>, AtlasGlyph, KeyHash> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
};

} // namespace engine
