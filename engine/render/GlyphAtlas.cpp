#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int kPadding = 1;

// White texels with the coverage as alpha, as pictures are stored: text and pictures then draw through
// the same program and the same driver code.
std::vector<unsigned char> Texels(const std::vector<unsigned char>& coverage) {
    std::vector<unsigned char> texels(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i)
        texels[i * 4 + 3] = coverage[i];
    return texels;
}

} // namespace

size_t GlyphAtlas::KeyHash::operator()(const std::tuple<const FontFace*, int, std::uint32_t>& k) const {
    auto [face, size, cp] = k;
    return std::hash<const void*>()(face) ^ (static_cast<size_t>(size) << 32) ^ cp;
}

GlyphAtlas::GlyphAtlas() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Left undefined: every glyph uploads its whole padded cell, and nothing outside the cells is read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

void GlyphAtlas::BeginFrame() {
    if (full_) Reset();
}

// Old texels need no clearing: every glyph placed later overwrites its whole padded cell.
void GlyphAtlas::Reset() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    full_ = false;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width > kSize || height > kSize) return false;
    if (shelfX_ + width > kSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const AtlasGlyph* GlyphAtlas::Find(const FontFace& face, int pixelSize, std::uint32_t codepoint) {
    auto key = std::make_tuple(&face, pixelSize, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (full_) return nullptr;
    GlyphBitmap bitmap = face.Rasterize(codepoint, static_cast<float>(pixelSize));
    AtlasGlyph glyph;
    glyph.width = bitmap.width;
    glyph.height = bitmap.height;
    glyph.offsetX = bitmap.offsetX;
    glyph.offsetY = bitmap.offsetY;
    if (bitmap.width > 0 && bitmap.height > 0) {
        int cellW = bitmap.width + 2 * kPadding, cellH = bitmap.height + 2 * kPadding, x = 0, y = 0;
        if (!Place(cellW, cellH, x, y)) {
            full_ = true;
            return nullptr;
        }
        std::vector<unsigned char> cell(static_cast<size_t>(cellW * cellH), 0);
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(&bitmap.pixels[static_cast<size_t>(row * bitmap.width)], bitmap.width,
                        &cell[static_cast<size_t>((row + kPadding) * cellW + kPadding)]);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, cellW, cellH, GL_RGBA, GL_UNSIGNED_BYTE, Texels(cell).data());
        const float texel = 1.0f / kSize;
        glyph.u0 = (x + kPadding) * texel;
        glyph.v0 = (y + kPadding) * texel;
        glyph.u1 = (x + kPadding + bitmap.width) * texel;
        glyph.v1 = (y + kPadding + bitmap.height) * texel;
    }
    return &(glyphs_[key] = glyph);
}

} // namespace engine
