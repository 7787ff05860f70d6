/*
 * Reads font files and turns their glyphs into pixel metrics and 8-bit coverage bitmaps through
 * stb_truetype. Load keeps a file's bytes and the parsed font together in an Impl, which the
 * metric and raster methods query, converting font units to pixels on each call. The system faces
 * are found and loaded together when Regular, Bold or RegularPath is first called, then stay in
 * one function-local static.
 */
#include "engine/render/FontFace.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Where Debian-family systems install the DejaVu fonts (fonts-dejavu-core), first match wins.
constexpr std::array kFontDirs{"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                               "/usr/share/fonts/TTF/", "/usr/local/share/fonts/"};

std::string FindFont(const char* fileName) {
    for (const char* dir : kFontDirs) {
        std::string path = std::string(dir) + fileName;
        std::error_code ec;
        // The error_code overload reports failure as false instead of throwing, so an unreadable
        // directory just moves the search on.
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

struct SystemFonts {
    std::string regularPath = FindFont("DejaVuSans.ttf");
    // Members initialise in declaration order, so regularPath has to stay declared above this one.
    std::unique_ptr<FontFace> regular = regularPath.empty() ? nullptr : FontFace::Load(regularPath);
    std::unique_ptr<FontFace> bold = LoadBold();

    std::unique_ptr<FontFace> LoadBold() const {
        std::string path = FindFont("DejaVuSans-Bold.ttf");
        return path.empty() ? nullptr : FontFace::Load(path);
    }
};

SystemFonts& Fonts() {
    static SystemFonts fonts;
    return fonts;
}

} // namespace

struct FontFace::Impl {
    // info points into these bytes instead of copying them, so they must not be resized or freed
    // while info is in use.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

// Defined here because unique_ptr can only delete Impl where the type is complete.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (impl->data.empty()) return nullptr;
    // A collection file holds several fonts; index 0 takes the first, and a negative offset means
    // the data is not a recognised font.
    int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) return nullptr;
    std::unique_ptr<FontFace> face(new FontFace());
    // Moving the pointer leaves the Impl at its address, so info stays valid.
    face->impl_ = std::move(impl);
    return face;
}

const FontFace* FontFace::Regular() {
    return Fonts().regular.get();
}

// A missing bold face falls back to the regular one.
const FontFace* FontFace::Bold() {
    return Fonts().bold ? Fonts().bold.get() : Regular();
}

const std::string& FontFace::RegularPath() {
    return Fonts().regularPath;
}

float FontFace::Advance(std::uint32_t codepoint, float pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(codepoint), &advance, &bearing);
    // The scale is pixelSize divided by the font's units per em: with 2048 units at 16 pixels, an
    // advance of 1024 becomes 8 pixels.
    return advance * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

float FontFace::Kerning(std::uint32_t left, std::uint32_t right, float pixelSize) const {
    int kern = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right));
    return kern * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

float FontFace::Ascent(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    return ascent * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

float FontFace::Descent(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    // The font stores descent as a negative number below the baseline, so the sign is flipped.
    return -descent * stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

GlyphBitmap FontFace::Rasterize(std::uint32_t codepoint, float pixelSize) const {
    GlyphBitmap glyph;
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
    unsigned char* bitmap =
        stbtt_GetCodepointBitmap(&impl_->info, scale, scale, static_cast<int>(codepoint), &glyph.width,
                                 &glyph.height, &glyph.offsetX, &glyph.offsetY);
    // A blank glyph such as a space yields no bitmap, and pixels then stays empty.
    if (bitmap) {
        glyph.pixels.assign(bitmap, bitmap + glyph.width * glyph.height);
        stbtt_FreeBitmap(bitmap, nullptr);
    }
    return glyph;
}

} // namespace engine
