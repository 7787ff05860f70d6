// The overlay's small pictures share the glyphs' texture: each is decoded once, placed whole, and
// refused (so that it keeps a texture of its own) when too large, unreadable or out of room.
#include "RenderFixture.h"

#include "engine/render/GlyphAtlas.h"

#include <string>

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

} // namespace
} // namespace engine::test
