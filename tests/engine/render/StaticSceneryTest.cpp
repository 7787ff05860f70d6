// Scenery that stands still is baked into static buffers after a while: it must look exactly as it
// did when drawn one by one, and any change to a baked object must show on the very next frame.
#include "RenderFixture.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticScenery.h"

#include <functional>

namespace engine::test {
namespace {

class StaticSceneryTest : public RenderFixture {
  protected:
    // Draws until everything unchanged has settled into the static buffers.
    Picture Settle() {
        for (int i = 0; i < StaticScenery::kSettleFrames + 1; ++i)
            Frame();
        return Frame();
    }

    MeshRenderer* Cube(const char* name, Vector3 position, Color color, Vector3 scale = {2, 2, 2}) {
        auto* r = Object(name, position, scale)->AddComponent<MeshRenderer>();
        r->material.color = color;
        return r;
    }

    static int WorstDifference(const Picture& a, const Picture& b) {
        int worst = 0;
        for (size_t i = 0; i < a.rgba.size(); ++i)
            worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
        return worst;
    }

    // Pixel of world point (x, y) with the camera at the origin.
    static std::array<std::uint8_t, 4> At(const Picture& image, float x, float y) {
        return image.Pixel(kWidth / 2 + static_cast<int>(x * 18), kHeight / 2 + static_cast<int>(y * 18));
    }
};

TEST_F(StaticSceneryTest, BakedSceneryLooksAsDrawnOneByOne) {
    // Every way a standing object's look depends on its placement and material.
    Cube("plain", {-6, 2, 0}, {1, 0, 0, 1});
    Cube("mirrored", {-3, 2, 0}, {0, 1, 0, 1}, {-2, 2, 2});
    Cube("turned", {0, 2, 0}, {1, 1, 1, 1})->transform().SetEulerAngles({30, 40, 10});
    Cube("unlit", {3, 2, 0}, {1, 1, 0, 1})->material.unlit = true;
    MeshRenderer* glowing = Cube("glowing", {6, 2, 0}, {0.2f, 0.2f, 0.2f, 1});
    glowing->material.emission = true;
    glowing->material.emissionColor = {0.5f, 0, 0.5f, 1};
    Cube("sphere", {-6, -2, 0}, {0, 1, 1, 1})->mesh = PrimitiveType::Sphere;
    Cube("squashed cylinder", {-3, -2, 0}, {1, 0.5f, 0, 1}, {2, 0.5f, 2})->mesh = PrimitiveType::Cylinder;
    GameObject* child = Object("child", {0, -2, 0}, {0.5f, 0.5f, 0.5f});
    child->transform().SetParent(&Object("parent", {0, 0, 0}, {2, 2, 2})->transform(), true);
    child->AddComponent<MeshRenderer>()->material.color = {0.5f, 0.5f, 1, 1};
    // Built in code, open: both sides drawn.
    GameObject* fan = Object("triangle", {4, -3, 0});
    Mesh& mesh = fan->AddComponent<MeshFilter>()->mesh();
    mesh.SetVertices({{-1, 0, 0}, {0, 2, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 2, 1}); // wound away from the camera
    mesh.SetColors({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}});
    fan->AddComponent<MeshRenderer>()->material.unlit = true;

    Picture oneByOne = Frame();
    Picture baked = Settle();
    EXPECT_LE(WorstDifference(oneByOne, baked), 2);
    EXPECT_GT(CountNotBackground(baked), 2000);
}

TEST_F(StaticSceneryTest, ChangesToBakedSceneryShowOnTheNextFrame) {
    const Color red{1, 0, 0, 1};
    const struct {
        const char* name;
        std::function<void(MeshRenderer&)> change;
        float x;       // where the cube should be seen, or
        bool gone;     // nothing left at the centre
        bool greenish; // recoloured
    } cases[] = {
        {"moved",
         [](MeshRenderer& r) {
             r.transform().SetPosition({6, 0, 0});
         },
         6, false, false},
        {"parent moved",
         [](MeshRenderer& r) {
             r.transform().parent()->SetPosition({-6, 0, 0});
         },
         -6, false, false},
        {"recoloured",
         [](MeshRenderer& r) {
             r.material.color = {0, 1, 0, 1};
         },
         0, false, true},
        {"renderer disabled", [](MeshRenderer& r) { r.SetEnabled(false); }, 0, true, false},
        {"object deactivated", [](MeshRenderer& r) { r.gameObject().SetActive(false); }, 0, true, false},
        {"made transparent",
         [](MeshRenderer& r) {
             r.material.transparent = true;
             r.material.color.a = 0;
         },
         0, true, false},
    };
    for (const auto& c : cases) {
        GameObject* parent = Object("parent", {0, 0, 0});
        MeshRenderer* cube = Cube(c.name, {0, 0, 0}, red);
        cube->transform().SetParent(&parent->transform(), false);
        // Scenery that stays baked beside it, so the buffers are rebuilt rather than emptied.
        MeshRenderer* stays = Cube("stays", {0, 3.5f, 0}, {1, 1, 1, 1});
        ASSERT_GT(At(Settle(), 0, 0)[0], 150) << c.name;
        c.change(*cube);
        for (int frame = 0; frame < 3; ++frame) {
            Picture image = Frame();
            SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(frame));
            if (c.gone) {
                EXPECT_TRUE(Near(At(image, 0, 0), {0, 0, 255}, 2));
            } else if (c.greenish) {
                EXPECT_GT(At(image, 0, 0)[1], 150);
            } else {
                EXPECT_GT(At(image, c.x, 0)[0], 150);
                if (c.x != 0) {
                    EXPECT_TRUE(Near(At(image, 0, 0), {0, 0, 255}, 2));
                }
            }
            EXPECT_GT(At(image, 0, 3.5f)[0], 150) << "the cube that stays";
        }
        rt_.DestroyImmediate(parent);
        rt_.DestroyImmediate(&stays->gameObject());
    }
}

TEST_F(StaticSceneryTest, DestroyedSceneryDisappears) {
    MeshRenderer* cube = Cube("doomed", {0, 0, 0}, {1, 0, 0, 1});
    ASSERT_GT(At(Settle(), 0, 0)[0], 150);
    Destroy(&cube->gameObject());
    rt_.Step(1.0f / 60);
    EXPECT_TRUE(Near(At(Frame(), 0, 0), {0, 0, 255}, 2));
}

TEST_F(StaticSceneryTest, LongGroundIsDrawnWhereverTheCameraLooks) {
    // Far longer than one culling cell, so only the cells in view are drawn.
    for (int i = 0; i < 400; ++i)
        Cube("tile", {static_cast<float>(i), -3, 0}, {1, 0, 0, 1}, {1, 1, 1});
    Settle();
    for (float cameraX : {0.0f, 37.5f, 150.0f, 391.0f}) {
        camera_->transform().SetPosition({cameraX, 0, -10});
        Picture image = Frame();
        for (float x = -8; x <= 8; x += 1) {
            const float world = cameraX + x;
            const bool tile = world >= -0.5f && world <= 399.5f;
            auto p = At(image, x, -3);
            EXPECT_EQ(p[0] > 150, tile) << "camera at " << cameraX << ", x " << world;
        }
    }
}

} // namespace
} // namespace engine::test
