// The overlay's small pictures share the glyphs' texture: each is decoded once, placed whole, and
// refused (so that it keeps a texture of its own) when too large, unreadable or out of room.
#include "RenderFixture.h"

#include "engine/render/GlyphAtlas.h"

#include <string>
#include <vector>

namespace engine::test {
namespace {

Picture Solid(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 200)};
}

struct PictureCase {
    const char* name;
    Picture decoded;
    bool placed;
};

const PictureCase kPictures[] = {
    {"one texel", Solid(1, 1), true},
    {"the largest placed", Solid(GlyphAtlas::kMaxPicture, GlyphAtlas::kMaxPicture), true},
    {"too wide", Solid(GlyphAtlas::kMaxPicture + 1, 4), false},
    {"too tall", Solid(4, GlyphAtlas::kMaxPicture + 1), false},
    {"unreadable", Picture{}, false},
};

TEST_F(RenderFixture, AtlasPlacesSmallPicturesAndDecodesEachOnce) {
    GlyphAtlas atlas;
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        int decodes = 0;
        auto decode = [&] {
            ++decodes;
            return c.decoded;
        };
        const AtlasPicture* first = atlas.FindPicture(c.name, decode);
        EXPECT_EQ(first != nullptr, c.placed);
        if (first) {
            EXPECT_EQ(first->width, c.decoded.width);
            EXPECT_NEAR((first->u1 - first->u0) * GlyphAtlas::kSize, c.decoded.width, 1e-3);
            EXPECT_NEAR((first->v1 - first->v0) * GlyphAtlas::kSize, c.decoded.height, 1e-3);
            EXPECT_GT(first->u0, 0);
            EXPECT_LE(first->u1, 1);
            EXPECT_LE(first->v1, 1);
        }
        EXPECT_EQ(atlas.FindPicture(c.name, decode), first);
        atlas.BeginFrame();
        EXPECT_EQ(atlas.FindPicture(c.name, decode), first) << "a frame with room left keeps it";
        EXPECT_EQ(decodes, 1);
        // Cleared (a new scene), a placed picture is decoded again; one known not to fit is not.
        atlas.Clear();
        EXPECT_EQ(atlas.FindPicture(c.name, decode) != nullptr, c.placed);
        EXPECT_EQ(decodes, c.placed ? 2 : 1);
    }
}

TEST_F(RenderFixture, AFullAtlasRefusesPicturesAndStartsOverNextFrame) {
    GlyphAtlas atlas;
    const Picture large = Solid(GlyphAtlas::kMaxPicture, GlyphAtlas::kMaxPicture);
    int placed = 0;
    while (atlas.FindPicture("ui/" + std::to_string(placed), [&] { return large; }))
        ++placed;
    // Cells of 258 texels: three shelves of three beside the white cell.
    EXPECT_EQ(placed, 9);
    int decodes = 0;
    auto small = [&] {
        ++decodes;
        return Solid(2, 2);
    };
    EXPECT_EQ(atlas.FindPicture("ui/small", small), nullptr);
    EXPECT_EQ(decodes, 0) << "nothing is decoded into a full atlas";
    atlas.BeginFrame();
    EXPECT_NE(atlas.FindPicture("ui/small", small), nullptr);
    EXPECT_NE(atlas.FindPicture("ui/0", [&] { return large; }), nullptr) << "placed again after the reset";
    const Vector2 white = atlas.white();
    EXPECT_GT(white.x, 0);
    EXPECT_LT(white.x, 3.0f / GlyphAtlas::kSize);
}

// Glyphs and pictures, placed in turn until the atlas is full, never share a texel.
TEST_F(RenderFixture, GlyphsAndPicturesFillTheAtlasWithoutOverlapping) {
    const FontFace* face = FontFace::Regular();
    if (!face) GTEST_SKIP() << "no system font here";
    GlyphAtlas atlas;
    struct Cell {
        float u0, v0, u1, v1;
    };
    std::vector<Cell> cells;
    const Picture tall = Solid(40, 200);
    bool full = false;
    for (int i = 0; !full; ++i) {
        const AtlasPicture* p = atlas.FindPicture("ui/" + std::to_string(i), [&] { return tall; });
        if (p) cells.push_back({p->u0, p->v0, p->u1, p->v1});
        for (std::uint32_t c = 'A'; c <= 'Z'; ++c) {
            const AtlasGlyph* g = atlas.Find(*face, 24 + i, c);
            if (!g)
                full = true;
            else if (g->width > 0)
                cells.push_back({g->u0, g->v0, g->u1, g->v1});
        }
        if (!p) full = true;
    }
    ASSERT_GT(cells.size(), 100u);
    for (size_t a = 0; a < cells.size(); ++a)
        for (size_t b = a + 1; b < cells.size(); ++b) {
            const Cell &x = cells[a], &y = cells[b];
            const bool apart = x.u1 <= y.u0 || y.u1 <= x.u0 || x.v1 <= y.v0 || y.v1 <= x.v0;
            ASSERT_TRUE(apart) << "cells " << a << " and " << b << " overlap";
        }
}

} // namespace
} // namespace engine::test
