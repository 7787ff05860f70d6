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
    PlaceWhite();
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

void GlyphAtlas::BeginFrame() {
    if (full_) Clear();
}

// Old texels need no clearing: every glyph or picture placed later overwrites its whole padded cell.
void GlyphAtlas::Clear() {
    glyphs_.clear();
    // What is known not to fit or not to decode stays known: it holds no cell.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.has_value(); });
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    full_ = false;
    PlaceWhite();
}

// Three texels a side: the middle one is read, its neighbours keep filtering from reaching other cells.
void GlyphAtlas::PlaceWhite() {
    constexpr int kCell = 3;
    int x = 0, y = 0;
    Place(kCell, kCell, x, y);
    const std::vector<unsigned char> texels(kCell * kCell * 4, 255);
    Upload(x, y, kCell, kCell, texels.data());
    white_ = Vector2((x + 1.5f) / kSize, (y + 1.5f) / kSize);
}

void GlyphAtlas::Upload(int x, int y, int width, int height, const unsigned char* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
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
        Upload(x, y, cellW, cellH, Texels(cell).data());
        const float texel = 1.0f / kSize;
        glyph.u0 = (x + kPadding) * texel;
        glyph.v0 = (y + kPadding) * texel;
        glyph.u1 = (x + kPadding + bitmap.width) * texel;
        glyph.v1 = (y + kPadding + bitmap.height) * texel;
    }
    return &(glyphs_[key] = glyph);
}

const AtlasPicture* GlyphAtlas::FindPicture(const std::string& name, const std::function<Picture()>& decode) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second ? &*it->second : nullptr;
    if (full_) return nullptr;
    const Picture picture = decode();
    const int w = picture.width, h = picture.height;
    if (w < 1 || h < 1 || w > kMaxPicture || h > kMaxPicture) {
        pictures_.emplace(name, std::nullopt);
        return nullptr;
    }
    const int cellW = w + 2 * kPadding, cellH = h + 2 * kPadding;
    int x = 0, y = 0;
    if (!Place(cellW, cellH, x, y)) {
        full_ = true;
        return nullptr;
    }
    // The cell's border repeats the nearest edge texel, as clamping would read past the edge.
    Upload(x, y, cellW, cellH, picture.Extended(kPadding, kPadding, cellW, cellH).rgba.data());
    const float texel = 1.0f / kSize;
    AtlasPicture placed{(x + kPadding) * texel,
                        (y + kPadding) * texel,
                        (x + kPadding + w) * texel,
                        (y + kPadding + h) * texel,
                        w,
                        h};
    return &*(pictures_[name] = placed);
}

} // namespace engine
