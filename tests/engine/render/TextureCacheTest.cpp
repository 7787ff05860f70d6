// Pictures are uploaded once per way they are drawn: power-of-two ones serve the overlay as they are,
// others get a padded copy for it, read through their far edges (u1, v1).
#include "RenderFixture.h"
#include "ScratchContent.h"

#include "engine/render/TextureCache.h"

#include <vector>

namespace engine::test {
namespace {

// u1 and v1 are the picture's sides divided by the padded ones: 3x4 is padded to 4x4, so u1 = 3/4
// = 0.75, and 96x96 to 128x128, so both are 0.75.
struct PictureCase {
    const char* name;
    int width, height;
    bool padded;
    float u1, v1;
};

const PictureCase kPictures[] = {
    {"square", 4, 4, false, 1, 1}, {"wide", 3, 4, true, 0.75f, 1},      {"tall", 8, 5, true, 1, 0.625f},
    {"single", 1, 1, false, 1, 1}, {"odd", 96, 96, true, 0.75f, 0.75f},
};

class TextureCacheTest : public RenderFixture {
  protected:
    // Switches the content folder before the test body runs and puts it back after the body's own
    // TextureCache is gone.
    ScratchContent content_{"pictures"};
};

TEST_F(TextureCacheTest, PicturesArePaddedOnlyWhereTheirSidesAreNotPowersOfTwo) {
    TextureCache textures;
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> pixels(static_cast<size_t>(c.width * c.height * 4), 200);
        const std::string name = std::string("ui/") + c.name;
        ASSERT_TRUE(content_.WritePng(name, c.width, c.height, pixels.data()));
        const Texture& plain = textures.Get(name);
        const Texture& picture = textures.Picture(name);
        // Equal ids mean the overlay shares the texture that Get uploaded; a padded picture must
        // have one of its own, yet still report the unpadded width and height.
        EXPECT_EQ(picture.id != plain.id, c.padded);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_FLOAT_EQ(picture.u1, c.u1);
        EXPECT_FLOAT_EQ(picture.v1, c.v1);
        EXPECT_EQ(textures.Picture(name).id, picture.id) << "uploaded again";
    }
}

TEST_F(TextureCacheTest, ASingleTexelTakesTheClampedSamplerEitherWay) {
    TextureCache textures;
    // An empty name and a missing picture both ignore the flag; "Circle" shows that a real picture
    // follows it.
    EXPECT_EQ(textures.Bind("", true).sampler, textures.Sampler(false));
    EXPECT_EQ(textures.Bind("ui/missing", true).sampler, textures.Sampler(false));
    EXPECT_EQ(textures.Bind("Circle", true).sampler, textures.Sampler(true));
    EXPECT_EQ(textures.Bind("Circle", false).sampler, textures.Sampler(false));
}

} // namespace
} // namespace engine::test
