// The parallax skyline on the shipped templates: layer sizes and depths, strips that exactly cover
// a screen, the world's colours, and strips recycled under the camera over a long walk.
#include "engine/core/Camera.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/camera/ParallaxBackgroundGenerator.h"
#include "game/camera/ParallaxBackgroundMovement.h"
#include "game/persistence/PlayerDataControl.h"
#include "tests/game/core/GameFixture.h"

#include <algorithm>
#include <cmath>

using namespace gametest;
using CameraControl::ParallaxBackgroundGenerator;
using CameraControl::ParallaxBackgroundMovement;

namespace {

class ParallaxTest : public GameFixture {
  protected:
    // The content folder is set before Start so that the background is built from the shipped
    // template and its real values.
    void SetUp() override {
        GameFixture::SetUp();
        engine::ContentPaths::SetContentDir(std::string(NORIX_TEST_DATA) + "/../../content");
        Start();
    }
    // Level and camera are set up before the background is created, because its colours depend on
    // the level and its widths on the camera's view. Half height 7 at 16 to 9 gives a view 14 high
    // and about 24.89 wide. Two frames are run before anything is read from the layers.
    ParallaxBackgroundGenerator* Build(int level) {
        Tarn::PlayerDataControl::Instance()->SetSelectedLevel(level);
        camera = rt->CreateObject("Main Camera");
        camera->tag = "MainCamera";
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographicSize = 7;
        cam->aspect = 16.0f / 9;
        camera->transform().SetPosition({3, 2, -10});
        engine::GameObject* g = engine::Instantiate(engine::Resources::Load("game/ParallaxBackground"));
        Frames(2);
        return g ? g->GetComponent<ParallaxBackgroundGenerator>() : nullptr;
    }
    // The blocks of a strip from left to right. Sorting by position lets the tests treat the first
    // and last as the outer edges and compare neighbours without relying on the order of the
    // children.
    static std::vector<engine::Transform*> Blocks(engine::Transform& strip) {
        std::vector<engine::Transform*> out;
        for (engine::Transform* c : strip.children())
            out.push_back(c);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->position().x < b->position().x; });
        return out;
    }
    engine::GameObject* camera = nullptr;
};

TEST_F(ParallaxTest, LayersHaveMoreBlocksFurtherBackAndEachStripCoversOneScreen) {
    ParallaxBackgroundGenerator* gen = Build(3);
    ASSERT_NE(gen, nullptr);
    ASSERT_EQ(gen->parallaxBackgroundMovements.size(), 3u);
    // The orthographic size is half the height, so the full height is 14 and the width follows
    // from the aspect.
    const float W = 14 * 16.0f / 9;
    EXPECT_FLOAT_EQ(gen->screenWidth, W);
    for (int i = 0; i < 3; ++i) {
        ParallaxBackgroundMovement& layer = *gen->parallaxBackgroundMovements[i];
        // The three layers have 10, 20 and 30 blocks in a strip, and each one lies 0.1 deeper than
        // the one before.
        const int n = 10 * (i + 1);
        EXPECT_EQ(layer.Amount, n);
        EXPECT_FLOAT_EQ(layer.LayerDepth, gen->layerDepth + 0.1f * (i + 1));
        ASSERT_EQ(layer.centerCubes.size(), static_cast<size_t>(n));
        for (auto& strip : layer.cubeParents) {
            ASSERT_TRUE(strip);
            auto blocks = Blocks(strip->transform());
            ASSERT_EQ(blocks.size(), static_cast<size_t>(n));
            // A block's position is its centre and its x scale its width, so half the scale leads
            // to the edge.
            float left = blocks.front()->position().x - blocks.front()->localScale().x / 2;
            float right = blocks.back()->position().x + blocks.back()->localScale().x / 2;
            EXPECT_NEAR(right - left, W, 1e-3);
            for (size_t k = 0; k + 1 < blocks.size(); ++k) {
                // Neighbours meet, and an inner width stays within half and one and a half shares.
                float edge = blocks[k]->position().x + blocks[k]->localScale().x / 2;
                EXPECT_NEAR(edge, blocks[k + 1]->position().x - blocks[k + 1]->localScale().x / 2, 1e-3);
            }
            for (auto* b : blocks) {
                // The widths are random within limits set by an equal share of the screen. For 10
                // blocks the share is about 2.49, so each must be between 1.24 and 3.73 wide. The
                // limits apply to the end blocks too, although these make up the exact total.
                EXPECT_GE(b->localScale().x, W / (2 * n) - 1e-3);
                EXPECT_LE(b->localScale().x, 3 * W / (2 * n) + 1e-3);
                EXPECT_GE(b->localScale().y, 20);
                // The base height is 20, plus up to a quarter of the view height for each layer:
                // at most 23.5 for the first and 30.5 for the third.
                EXPECT_LE(b->localScale().y, 20 + 14 * 0.25f * (i + 1) + 1e-3);
                EXPECT_FLOAT_EQ(b->position().z, layer.LayerDepth);
            }
        }
    }
}

TEST_F(ParallaxTest, EachWorldColoursItsLayers) {
    struct Case {
        int level;
        // A pointer to a member, so the table names the colour list of each world and the loop
        // reads it from whichever generator was just built.
        std::vector<engine::Color> ParallaxBackgroundGenerator::*colors;
    } cases[] = {{0, &ParallaxBackgroundGenerator::layerColorsForBlueStone},
                 {25, &ParallaxBackgroundGenerator::layerColorsForGreenStone},
                 {45, &ParallaxBackgroundGenerator::layerColorsForRedStone}};
    for (const Case& c : cases) {
        Start();
        ParallaxBackgroundGenerator* gen = Build(c.level);
        ASSERT_NE(gen, nullptr);
        for (size_t i = 0; i < gen->parallaxBackgroundMovements.size(); ++i) {
            auto& layer = *gen->parallaxBackgroundMovements[i];
            EXPECT_EQ(layer.LayerColor, (gen->*c.colors)[i]) << c.level;
            // The layer's own colour could be right while the blocks are drawn in another, so the
            // material of a real block is checked as well.
            auto* r = layer.centerCubes.front()->GetComponentInChildren<engine::Renderer>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->material.color, (gen->*c.colors)[i]) << c.level;
        }
    }
}

// Each frame moves the camera first, then notes where the strips are, then runs the update. The
// strips drift with the camera at their layer's speed, and one that falls behind is moved to the
// other side.
TEST_F(ParallaxTest, ALongWalkBothWaysAlwaysKeepsAStripUnderTheCamera) {
    ParallaxBackgroundGenerator* gen = Build(0);
    ASSERT_NE(gen, nullptr);
    const float W = gen->screenWidth;
    auto walk = [&](float step, int frames) {
        for (int f = 0; f < frames; ++f) {
            camera->transform().SetPosition(camera->transform().position() + engine::Vector3(step, 0.01f, 0));
            // Taken before the update for every layer, so that the drift can be told apart from a
            // strip being moved across.
            std::vector<std::vector<float>> before;
            for (auto& layer : gen->parallaxBackgroundMovements) {
                std::vector<float> xs;
                for (auto& s : layer->cubeParents)
                    xs.push_back(s->transform().position().x);
                before.push_back(xs);
            }
            Frames(1);
            const float camX = camera->transform().position().x;
            for (size_t i = 0; i < gen->parallaxBackgroundMovements.size(); ++i) {
                auto& layer = *gen->parallaxBackgroundMovements[i];
                // The middle entry has to stay the middle strip. After a strip is recycled the
                // list must be in left to right order again, or the two neighbour checks below
                // fail.
                float c = layer.cubeParents[1]->transform().position().x;
                // The nearest strip's centre is at most half a screen from the camera, about
                // 12.44. One step is allowed on top, because the camera may have crossed the edge
                // in this very frame.
                ASSERT_LE(std::fabs(c - camX), W / 2 + std::fabs(step) + 1e-3)
                    << "layer " << i << " frame " << f;
                // The three strips stay side by side, a screen apart.
                EXPECT_NEAR(layer.cubeParents[0]->transform().position().x, c - W, 1e-2);
                EXPECT_NEAR(layer.cubeParents[2]->transform().position().x, c + W, 1e-2);
                // At most one strip jumps further than the layer's own drift in a frame.
                int jumps = 0;
                // The strips change places in the list when one is recycled, so the new positions
                // are compared as a set and not entry by entry.
                std::vector<float> xs;
                for (auto& s : layer.cubeParents)
                    xs.push_back(s->transform().position().x);
                std::sort(xs.begin(), xs.end());
                std::sort(before[i].begin(), before[i].end());
                // For each old position, looks for a strip at that place plus the layer's drift,
                // step * Speed. If none is there, that strip was moved across and counts as a
                // jump. More than one in a frame would mean that strips in view were moved too.
                for (int s = 0; s < 3; ++s)
                    jumps += std::find_if(xs.begin(), xs.end(), [&](float x) {
                                 return std::fabs(x - before[i][s] - step * layer.Speed) < 1e-2;
                             }) == xs.end();
                EXPECT_LE(jumps, 1);
            }
        }
    };
    // About 24 screen widths, so the strips are recycled many times over.
    walk(0.5f, 1200); // 600 units to the right
    // 960 units back, which ends 360 to the left of the start. This tests recycling in the other
    // direction, including the turn itself, with a larger step.
    walk(-0.8f, 1200);
    EXPECT_TRUE(errors.empty());
}

} // namespace
