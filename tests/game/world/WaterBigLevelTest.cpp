// Big water in a played level: the level set-up hands it to Norix, and his death stops it.
#include "game/player/Norix.h"
#include "game/world/Water.h"
#include "game/world/WaterBig.h"
#include "tests/game/level/LevelFixture.h"

using namespace gametest;

TEST_F(LevelFixture, NorixsDeathStopsTheLevelsRisingBigWater) {
    // The water starts 20 below the floor's top at y 0 and rises 2 a second, so the first 30
    // frames lift it by about 1 and it stays far from the floor: the death comes from the direct
    // call below.
    WriteLevel("levels/Normal/Level 00", "Level", R"(
        {"name": "Big", "position": [0, -20, 0],
         "components": [{"type": "WaterBig", "isMove": true, "riseSpeed": 2, "lenght": 6,
                         "water": {"ref": "Big/Water"}}],
         "children": [{"name": "Water", "components": [{"type": "BoxCollider", "isTrigger": true},
                                                       {"type": "Water", "boxColliderWater": {"ref": "Big/Water"}}]}]},
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 2]}]})");
    BuildScene();
    AddPanels();
    Frames(30);
    auto* big = engine::FindObjectOfType<Game::WaterBig>();
    ASSERT_NE(big, nullptr);
    float rising = big->transform().position().y;
    EXPECT_GT(rising, -20);
    auto* norix = dynamic_cast<Game::Norix*>(creator->NorixDark());
    ASSERT_NE(norix, nullptr);
    norix->Death();
    Frames(1);
    // Read a frame after the death, so that the stop has had time to take hold.
    float stopped = big->transform().position().y;
    EXPECT_TRUE(big->water->IsDisable());
    // Water still rising would gain about 1 in these frames.
    Frames(30);
    EXPECT_FLOAT_EQ(big->transform().position().y, stopped);
}
