// Rasterised glyphs of the system font packed into one texture, added on first use: white, with the
// glyph's coverage as alpha. The overlay's small pictures and a white cell share it, so that a panel of
// pictures, plain rects and text draws in one call instead of one per texture change.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/render/FontFace.h"
#include "engine/render/Picture.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

namespace engine {

struct AtlasGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // v0 is the glyph's top row
    int width = 0, height = 0;            // pixels; zero for blank glyphs such as spaces
    int offsetX = 0, offsetY = 0;         // from the pen on the baseline to the top-left pixel, y down
};

struct AtlasPicture {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // v0 is the picture's bottom row, as pictures are stored
    int width = 0, height = 0;            // texels
};

class GlyphAtlas {
  public:
    static constexpr int kSize = 1024;
    // Larger pictures keep a texture of their own: a few would fill the atlas.
    static constexpr int kMaxPicture = 256;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null when the atlas is full; it starts over at the next BeginFrame.
    const AtlasGlyph* Find(const FontFace& face, int pixelSize, std::uint32_t codepoint);
    // A picture copied in on first use with its edge texels repeated around it, so that it samples as
    // if clamped on its own; `decode` gives its texels, bottom row first. Null when it is larger than
    // kMaxPicture a side, does not decode, or the atlas is full.
    const AtlasPicture* FindPicture(const std::string& name, const std::function<Picture()>& decode);
    // The middle of an all-white cell: plain rects read it.
    Vector2 white() const { return white_; }
    void BeginFrame();
    // Forgets every glyph and picture; they are placed again as they are next asked for.
    void Clear();
    GLuint texture() const { return texture_; }

  private:
    struct KeyHash {
        size_t operator()(const std::tuple<const FontFace*, int, std::uint32_t>& k) const;
    };
    bool Place(int width, int height, int& x, int& y);
    void Upload(int x, int y, int width, int height, const unsigned char* rgba);
    void PlaceWhite();

    GLuint texture_ = 0;
    std::unordered_map<std::tuple<const FontFace*, int, std::uint32_t>, AtlasGlyph, KeyHash> glyphs_;
    // Null for a picture that is not placed (too large or not decoded): it is not decoded again.
    std::unordered_map<std::string, std::optional<AtlasPicture>> pictures_;
    Vector2 white_{0, 0};
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
};

} // namespace engine
