/*
 * Draws small scenes and checks the colours of chosen pixels in the captured picture. Objects go
 * into the fixture's runtime, Frame renders what is there at that moment, and Pixel reads it with
 * y counted upwards from the bottom row. World positions turn into pixels at 18 per unit around
 * the centre (160, 90). Frame does not advance time, so tests of particles, trails, overlays and
 * delayed destruction step the runtime themselves. Overlay items must be added after that step and
 * before Frame, because a step empties the list.
 */
#include "RenderFixture.h"
#include "ScratchContent.h"

#include "engine/core/Time.h"
#include "engine/render/FontFace.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlaySystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

#include <stb_image_write.h>

#include <filesystem>
#include <stb_image.h>
#include <unistd.h>
#include <vector>

namespace engine::test {
namespace {

class RenderSmokeTest : public RenderFixture {};

TEST_F(RenderSmokeTest, RedCubeOnBlueShowsRedCentreAndBlueCorners) {
    // Three units are 54 pixels, so the cube covers the centre and stays far from the corners.
    auto* cube = Object("Cube", {0, 0, 0}, {3, 3, 3})->AddComponent<MeshRenderer>();
    cube->material.color = {1, 0, 0, 1};
    Picture image = Frame();
    auto centre = image.Pixel(kWidth / 2, kHeight / 2);
    // Lit, so not pure red, but clearly red.
    EXPECT_GT(centre[0], 150);
    EXPECT_LT(centre[1], 30);
    EXPECT_LT(centre[2], 30);
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(Near(image.Pixel(x, y), {0, 0, 255}, 2)) << x << "," << y;
}

TEST_F(RenderSmokeTest, ShapesShowTheirLitOutsideWhateverTheirTransform) {
    // Back faces are culled: a wrong winding or a mirrored scale would show the dark inside instead.
    const struct {
        const char* name;
        PrimitiveType mesh;
        Vector3 euler, scale;
    } cases[] = {
        {"cube", PrimitiveType::Cube, {0, 0, 0}, {3, 3, 3}},
        {"mirrored cube", PrimitiveType::Cube, {0, 0, 0}, {-3, 3, 3}},
        {"cube turned round", PrimitiveType::Cube, {0, 180, 0}, {3, 3, 3}},
        {"sphere", PrimitiveType::Sphere, {0, 0, 0}, {4, 4, 4}},
        {"mirrored sphere", PrimitiveType::Sphere, {0, 0, 0}, {4, -4, 4}},
        {"cylinder", PrimitiveType::Cylinder, {0, 0, 0}, {4, 2, 4}},
        {"quad", PrimitiveType::Quad, {0, 0, 0}, {3, 3, 1}},
    };
    // A red centre means that the outside faces the camera and is lit; the low blue value rules
    // out that the background shows through a culled face.
    for (const auto& c : cases) {
        GameObject* go = Object(c.name, {0, 0, 0}, c.scale);
        go->transform().SetEulerAngles(c.euler);
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = c.mesh;
        r->material.color = {1, 0, 0, 1};
        auto centre = Frame().Pixel(kWidth / 2, kHeight / 2);
        EXPECT_GT(centre[0], 150) << c.name;
        EXPECT_LT(centre[2], 30) << c.name;
        // Removed at once, because no step follows that would carry out a delayed Destroy;
        // otherwise this shape would still stand in the next case's picture.
        rt_.DestroyImmediate(go);
    }
}

TEST_F(RenderSmokeTest, OnlyEnabledRenderersOnActiveObjectsDraw) {
    GameObject* parent = Object("Parent", {0, 0, 0});
    GameObject* go = Object("Cube", {0, 0, 0}, {3, 3, 3});
    go->transform().SetParent(&parent->transform());
    auto* cube = go->AddComponent<MeshRenderer>();
    cube->material.color = {1, 0, 0, 1};
    // Captures a new frame on each call, so every check below sees the state just set.
    auto red = [&] { return Frame().Pixel(kWidth / 2, kHeight / 2)[0] > 150; };
    EXPECT_TRUE(red());
    cube->SetEnabled(false);
    EXPECT_FALSE(red());
    cube->SetEnabled(true);
    // The cube's own flags stay as they are: an inactive parent is enough to hide it, and waking
    // the parent brings it back.
    parent->SetActive(false);
    EXPECT_FALSE(red());
    parent->SetActive(true);
    EXPECT_TRUE(red());
    Destroy(go);
    // Destroy only marks the object; the step carries it out before the next capture.
    rt_.Step(1.0f / 60);
    EXPECT_FALSE(red());
}

TEST_F(RenderSmokeTest, CubeFacesAreShadedDifferently) {
    auto* go = Object("Cube", {0, 0, 0}, {4, 4, 4});
    go->transform().SetEulerAngles({30, 40, 0});
    go->AddComponent<MeshRenderer>()->material.color = {1, 1, 1, 1};
    Picture image = Frame();
    // A turned cube shows three faces; sample a column through it and collect distinct greys.
    std::set<int> shades;
    // Dividing by 12 puts nearly equal greys into one bucket, so rounding noise rarely counts as
    // another shade. Background pixels are left out, as their red of 0 would add a bucket of its
    // own.
    for (int y = 40; y < 140; y += 4)
        if (auto p = image.Pixel(kWidth / 2 + 8, y); !Near(p, {0, 0, 255}, 8)) shades.insert(p[0] / 12);
    EXPECT_GE(shades.size(), 2u);
}

TEST_F(RenderSmokeTest, LineFromLeftToRightCrossesTheMiddleRow) {
    auto* line = Object("Line", {0, 0, 0})->AddComponent<LineRenderer>();
    // The view reaches about 8.9 units to either side, so both ends lie outside the picture and
    // the line must cross it from edge to edge.
    line->positions = {{-20, 0, 0}, {20, 0, 0}};
    line->SetWidth(0.5f, 0.5f);
    line->SetColors({1, 1, 1, 1}, {1, 1, 1, 1});
    Picture image = Frame();
    for (int x : {2, kWidth / 4, kWidth / 2, kWidth - 3})
        EXPECT_TRUE(Near(image.Pixel(x, kHeight / 2), {255, 255, 255}, 4)) << "x " << x;
    // The line is 0.5 × 18 = 9 pixels thick, so 20 pixels above its middle only background is
    // left.
    EXPECT_TRUE(Near(image.Pixel(kWidth / 2, kHeight / 2 + 20), {0, 0, 255}, 2));
}

TEST_F(RenderSmokeTest, TransparentQuadBlendsWithWhatIsBehind) {
    // The camera looks along +z from z = −10, so z = 1 is behind the front quad at z = 0.
    auto* back = Object("Back", {0, 0, 1}, {4, 4, 1})->AddComponent<MeshRenderer>();
    back->mesh = PrimitiveType::Quad;
    back->material.color = {1, 0, 0, 1};
    // Unlit, so that the blended colour can be worked out exactly.
    back->material.unlit = true;
    auto* front = Object("Front", {0, 0, 0}, {2, 2, 1})->AddComponent<MeshRenderer>();
    front->mesh = PrimitiveType::Quad;
    front->material.color = {0, 1, 0, 0.5f};
    front->material.transparent = true;
    front->material.unlit = true;
    Picture image = Frame();
    // Half green over red: 0.5 × 255 ≈ 128 in both channels, and no blue, because the opaque quad
    // covers the background.
    EXPECT_TRUE(Near(image.Pixel(kWidth / 2, kHeight / 2), {128, 128, 0}, 6));
    // Only the red quad out here.
    EXPECT_TRUE(Near(image.Pixel(kWidth / 2 + 27, kHeight / 2), {255, 0, 0}, 2));
}

TEST_F(RenderSmokeTest, TransparentObjectsDrawBackToFront) {
    // Added nearest first: drawing in list order would let the far one cover the near one.
    for (auto [z, colour] : {std::pair{0.0f, Color{0, 1, 0, 0.8f}}, {1.0f, Color{1, 0, 0, 0.8f}}}) {
        auto* sprite = Object("Sprite", {0, 0, z}, {3, 3, 1})->AddComponent<SpriteRenderer>();
        sprite->color = colour;
    }
    // Far red over blue gives (0.8, 0, 0.2), and near green over that (0.16, 0.8, 0.04), or about
    // (41, 204, 10). The wrong order would swap red and green.
    auto p = Frame().Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(p[1], 150);
    EXPECT_LT(p[0], 80);
}

TEST_F(RenderSmokeTest, ParticlesEmittedForOneSecondAreVisible) {
    auto* ps = Object("Sparks", {0, 0, 0})->AddComponent<ParticleSystem>();
    ps->emissionRate = 40;
    // Longer than the second simulated, so no particle dies and about 40 are there to draw.
    ps->startLifetime = 3;
    ps->startSpeed = 1;
    ps->startSize = 0.5f;
    ps->startColor = {1, 1, 0, 1};
    ps->shape.type = ParticleShapeType::Circle;
    rt_.Run(60, 1.0f / 60);
    // Checked before the picture, so that a simulation failure is not mistaken for a drawing one.
    ASSERT_GT(ps->particleCount(), 30);
    Picture image = Frame();
    int yellow = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Near(image.Pixel(x, y), {255, 255, 0}, 40)) ++yellow;
    EXPECT_GT(yellow, 100);
}

TEST_F(RenderSmokeTest, WorldTextDrawsGlyphPixels) {
    if (!FontFace::Regular()) GTEST_SKIP() << "no system font (fonts-dejavu-core) installed";
    auto* text = Object("Label", {0, 0, 0})->AddComponent<TextMesh>();
    text->text = "NORIX";
    text->characterSize = 2; // two units: 36 pixels per em
    text->color = {1, 1, 1, 1};
    Picture image = Frame();
    // A box of 140 × 50 pixels around the centre. The text is about one em of 36 pixels high and
    // is centred on its object, so every glyph should fall inside.
    int inside =
        CountNotBackground(image, kWidth / 2 - 70, kHeight / 2 - 25, kWidth / 2 + 70, kHeight / 2 + 25);
    EXPECT_GT(inside, 300);
    // The whole picture's count less the box's count is what was drawn outside it.
    EXPECT_EQ(CountNotBackground(image) - inside, 0) << "glyphs outside the centred text block";
    // Glyphs have holes and gaps: plenty of the block stays background.
    EXPECT_LT(inside, 140 * 50 * 3 / 4);
}

TEST_F(RenderSmokeTest, OverlayDrawsInScreenPixelsFromTheBottomLeft) {
    rt_.Step(1.0f / 60); // the overlay system clears its list at the start of a frame
    OverlayDrawList& overlay = OverlaySystem::List();
    OverlayRect green, white;
    // Left, bottom, width, height: this one covers rows 10 to 29 from the bottom.
    green.rect = {10, 10, 40, 20};
    green.color = {0, 1, 0, 1};
    white.rect = {60, 100, 200, 20};
    overlay.AddRect(green);
    // Leaves only columns 100 to 119 of the white rectangle, which spans 60 to 259. Column 110 is
    // inside both; column 80 is in the rectangle but clipped away.
    overlay.PushClip({100, 0, 20, 180});
    overlay.AddRect(white);
    // The clip is popped before the frame is drawn and still applies to the white rectangle, so a
    // clip belongs to what is added while it is on the stack.
    overlay.PopClip();
    Picture image = Frame();
    EXPECT_TRUE(Near(image.Pixel(15, 15), {0, 255, 0}, 1));
    EXPECT_TRUE(Near(image.Pixel(15, kHeight - 15), {0, 0, 255}, 1)) << "drawn from the top instead";
    EXPECT_TRUE(Near(image.Pixel(110, 110), {255, 255, 255}, 1));
    EXPECT_TRUE(Near(image.Pixel(80, 110), {0, 0, 255}, 1)) << "clip ignored";
}

TEST_F(RenderSmokeTest, OverlayTextDrawsGlyphsInsideItsRect) {
    if (!FontFace::Regular()) GTEST_SKIP() << "no system font (fonts-dejavu-core) installed";
    // Run before the text is added, since a later step would throw it away again.
    rt_.Step(1.0f / 60);
    OverlayText label;
    label.rect = {0, 0, 320, 60};
    // The tag colours only the first word; the rest falls back to the label's own colour, white by
    // default.
    label.text = "<color=#FF0000>RED</color> white";
    label.fontSize = 30;
    label.horizontal = HorizontalAlign::Center;
    label.vertical = VerticalAlign::Middle;
    label.richText = true;
    OverlaySystem::List().AddText(label);
    Picture image = Frame();
    int red = 0, white = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            auto p = image.Pixel(x, y);
            // Near yields a bool, added here as 0 or 1.
            red += Near(p, {255, 0, 0}, 20);
            white += Near(p, {255, 255, 255}, 20);
            if (y >= 60) {
                // Fatal, so that text in the wrong place reports its first pixel instead of
                // thousands.
                ASSERT_TRUE(Near(p, {0, 0, 255}, 8)) << "glyph above the rect at " << x << "," << y;
            }
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
}

TEST_F(RenderSmokeTest, MeshBuiltAtRunTimeIsDrawn) {
    GameObject* go = Object("Triangle", {0, 0, 0});
    Mesh& mesh = go->AddComponent<MeshFilter>()->mesh();
    // Clockwise as the camera sees it: bottom left, top, bottom right. The other order would be
    // culled as a back face.
    mesh.SetVertices({{-3, -3, 0}, {0, 3, 0}, {3, -3, 0}});
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    auto* r = go->AddComponent<MeshRenderer>();
    r->material.unlit = true;
    EXPECT_TRUE(Near(Frame().Pixel(kWidth / 2, kHeight / 2), {255, 255, 255}, 1));
    // Changing the mesh is picked up on the next frame.
    mesh.SetVertices({{5, 1, 0}, {6, 3, 0}, {7, 1, 0}});
    // The triangle now spans x = 5 to 7, so the centre falls back to background. Three vertices
    // replace three, so the indices stay valid.
    EXPECT_TRUE(Near(Frame().Pixel(kWidth / 2, kHeight / 2), {0, 0, 255}, 1));
}

TEST_F(RenderSmokeTest, TrailFollowsAMovingObject) {
    GameObject* comet = Object("Comet", {-6, 0, 0});
    auto* trail = comet->AddComponent<TrailRenderer>();
    // Longer than the roughly half a second of movement, so the whole path from the start is still
    // there when the picture is taken.
    trail->time = 2;
    trail->startWidth = trail->endWidth = 0.6f;
    for (int i = 0; i <= 30; ++i) {
        // 30 moves of 0.4 units bring the object from x = −6 to x = 6.
        comet->transform().SetPosition({-6 + 0.4f * i, 0, 0});
        rt_.Step(1.0f / 60);
    }
    Picture image = Frame();
    for (float x : {-5.0f, 0.0f, 5.0f}) {
        // World x to pixel column: −5 gives 160 − 90 = 70.
        int px = kWidth / 2 + static_cast<int>(x * 18);
        EXPECT_TRUE(Near(image.Pixel(px, kHeight / 2), {255, 255, 255}, 4)) << "x " << x;
    }
    // x = −8 lies two units before the path's start at −6.
    EXPECT_TRUE(Near(image.Pixel(kWidth / 2 - 8 * 18, kHeight / 2), {0, 0, 255}, 2)) << "before the start";
}

TEST_F(RenderSmokeTest, TexturesComeFromContentPngsTheRightWayUp) {
    // A 1×2 texture: red on top, green below.
    ScratchContent content("textures");
    // Rows are written from the top down, so the first texel is the upper one.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    ASSERT_TRUE(content.WritePng("ui/flag", 1, 2, pixels));
    auto* sprite = Object("Flag", {0, 0, 0}, {4, 4, 1})->AddComponent<SpriteRenderer>();
    sprite->sprite = "ui/flag";
    Picture image = Frame();
    // The sprite is 72 pixels high, which puts the texel centres 18 pixels from the middle. At 20
    // pixels even smooth filtering between the two texels leaves a pure colour.
    EXPECT_TRUE(Near(image.Pixel(kWidth / 2, kHeight / 2 + 20), {255, 0, 0}, 2));
    EXPECT_TRUE(Near(image.Pixel(kWidth / 2, kHeight / 2 - 20), {0, 255, 0}, 2));
}

// Small pictures are drawn from the text's atlas, larger ones padded to power-of-two sides; drawn
// either way, neither the atlas's neighbours nor the padding may show: three stripes stretched over 90
// pixels are 30 pixels each, ending on the last one.
struct StripeCase {
    const char* name;
    int width, height; // three bands, left to right where wide, bottom to top where tall
};

// A length of 300 is not a power of two, so the large pictures need padding along their stripes; a
// side of 1 needs none.
const StripeCase kStripes[] = {{"wide", 3, 1},
                               {"tall", 1, 3},
                               {"wide, too large for the atlas", 3 * 100, 1},
                               {"tall, too large for the atlas", 1, 3 * 100}};

TEST_F(RenderSmokeTest, OverlayPicturesOfAnySizeShowWhole) {
    ScratchContent content("stripes");
    const Rgb bands[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (const StripeCase& c : kStripes) {
        SCOPED_TRACE(c.name);
        // Written top row first: the tall picture's first band is its bottom one.
        const bool wide = c.width > 1, tall = !wide;
        const int length = wide ? c.width : c.height;
        std::vector<unsigned char> pixels;
        for (int i = 0; i < length; ++i) {
            // Splits the length into thirds by integer division: of 300, pixels 0 to 99 give 0 and
            // pixel 100 gives 300 / 300 = 1.
            const int band = i * 3 / length;
            const Rgb& b = bands[tall ? 2 - band : band];
            pixels.insert(pixels.end(), {static_cast<unsigned char>(b.r), static_cast<unsigned char>(b.g),
                                         static_cast<unsigned char>(b.b), 255});
        }
        // Direction and length make the name differ for each case, so no case can pick up a
        // picture loaded for an earlier one.
        const std::string name = std::string("ui/") + (wide ? "wide" : "tall") + std::to_string(length);
        ASSERT_TRUE(content.WritePng(name, c.width, c.height, pixels.data()));
        // Clears the previous case's picture, which was drawn in the same place.
        rt_.Step(1.0f / 60);
        OverlayRect picture;
        picture.rect = {20, 20, 90, 90};
        picture.color = {1, 1, 1, 1};
        picture.sprite = name;
        OverlaySystem::List().AddRect(picture);
        Picture image = Frame();
        for (int i = 0; i < 3; ++i) {
            // The middles of the 30-pixel bands: 35, 65 and 95. The other coordinate, 65, is the
            // middle of the 90-pixel square.
            const int along = 20 + 15 + 30 * i;
            auto p = wide ? image.Pixel(along, 65) : image.Pixel(65, along);
            EXPECT_TRUE(Near(p, bands[i], 8))
                << "band " << i << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
        }
        // 20 + 90 − 1 = 109 is the last pixel covered, where a sample reaching past the picture's
        // edge would show first; the next line does the same at the first pixel, 20.
        EXPECT_TRUE(Near(wide ? image.Pixel(109, 65) : image.Pixel(65, 109), bands[2], 2));
        EXPECT_TRUE(Near(wide ? image.Pixel(20, 65) : image.Pixel(65, 20), bands[0], 2));
    }
}

// Neighbours in the atlas, each stretched far past its size: every edge reads its own picture's texels.
TEST_F(RenderSmokeTest, AtlasPicturesDoNotBleedIntoEachOther) {
    ScratchContent content("neighbours");
    const struct {
        const char* name;
        Rgb colour;
        float x;
    } kNeighbours[] = {{"ui/red", {255, 0, 0}, 20}, {"ui/green", {0, 255, 0}, 150}};
    // Stepped once, before the loop: both pictures must be in the list of the same frame, and a
    // step between them would drop the first.
    rt_.Step(1.0f / 60);
    for (const auto& n : kNeighbours) {
        const unsigned char texel[] = {static_cast<unsigned char>(n.colour.r),
                                       static_cast<unsigned char>(n.colour.g),
                                       static_cast<unsigned char>(n.colour.b), 255};
        std::vector<unsigned char> pixels;
        // Four equal texels fill the 2 × 2 picture, so any other colour at an edge must have come
        // from outside it.
        for (int i = 0; i < 4; ++i)
            pixels.insert(pixels.end(), texel, texel + 4);
        ASSERT_TRUE(content.WritePng(n.name, 2, 2, pixels.data()));
        OverlayRect picture;
        picture.rect = {n.x, 20, 90, 90};
        picture.color = {1, 1, 1, 1};
        picture.sprite = n.name;
        OverlaySystem::List().AddRect(picture);
    }
    Picture image = Frame();
    for (const auto& n : kNeighbours) {
        SCOPED_TRACE(n.name);
        // The square is 90 pixels wide, so its last column is 89 after its first. The samples are
        // the middles of the four edges.
        const int left = static_cast<int>(n.x), right = left + 89;
        for (auto [x, y] : {std::pair{left, 65}, std::pair{right, 65}, std::pair{left + 45, 20},
                            std::pair{left + 45, 109}}) {
            auto p = image.Pixel(x, y);
            EXPECT_TRUE(Near(p, n.colour, 2))
                << x << "," << y << ": " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
        }
    }
}

TEST_F(RenderSmokeTest, ScreenshotWritesAPngOfTheFrame) {
    Object("Cube", {0, 0, 0}, {3, 3, 3})->AddComponent<MeshRenderer>()->material.color = {1, 0, 0, 1};
    // The process id keeps test processes running side by side out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("norix-render-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "shot.png").string();
    ASSERT_TRUE(display_->Screenshot(file));
    int w = 0, h = 0, channels = 0;
    // Asks for four channels whatever the file holds, so the offsets below can count in fours; the
    // file's own number goes into channels.
    unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    // PNG rows run top to bottom: the top-left corner is background, the middle is the cube.
    EXPECT_EQ(pixels[2], 255);
    // Red of the middle pixel: row times width plus column, times four bytes, here (90 × 320 +
    // 160) × 4.
    EXPECT_GT(pixels[((h / 2) * w + w / 2) * 4], 150);
    stbi_image_free(pixels);
    // A folder that does not exist is not created; the failure comes back as false.
    EXPECT_FALSE(display_->Screenshot((dir / "missing-folder" / "x.png").string()));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace engine::test
