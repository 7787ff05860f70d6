// The rising mud sheet in a played level: the level set-up hands it to Norix, it kills him when it
// reaches him and halts, and a continue starts it again from its level-start height, delay first.
#include "game/player/Norix.h"
#include "game/world/FollowDarkMud.h"
#include "tests/game/level/LevelFixture.h"

#include <filesystem>

using namespace gametest;

TEST_F(LevelFixture, TheRisingMudKillsNorixHaltsAndAfterAContinueWaitsItsDelayAgain) {
    std::filesystem::create_directory_symlink(RealContent() + "/world", contentDir + "/world");
    // The sheet's top 3 below Norix's feet: with the template's delay of 2 s and 2 units a second it
    // reaches him after about 3.5 s.
    WriteLevel("levels/Normal/Level 00", "Level", R"(
        {"template": "world/FollowDarkMud", "name": "Mud", "position": [0, -3, 0]},
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 2]}]})");
    BuildScene();
    AddPanels();
    Frames(2);
    auto* mud = engine::FindObjectOfType<Game::FollowDarkMud>();
    ASSERT_NE(mud, nullptr);
    ASSERT_FLOAT_EQ(mud->delay, 2);
    auto* norix = dynamic_cast<Game::Norix*>(creator->NorixDark());
    ASSERT_NE(norix, nullptr);
    EXPECT_EQ(norix->followDarkMud.get(), static_cast<Game::IChaser*>(mud));

    Frames(100);
    EXPECT_FALSE(mud->IsRising());
    int frames = 0;
    while (!norix->IsDeath && frames < 300) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(norix->IsDeath);
    EXPECT_FALSE(mud->IsRising());
    float halted = mud->transform().position().y;
    EXPECT_NEAR(halted, 0, 0.5f);
    Frames(60);
    EXPECT_FLOAT_EQ(mud->transform().position().y, halted);

    gameControl->Continue();
    frames = 0;
    while (mud->transform().position().y != -3 && frames < 20) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 20); // put back with the level's other checkpoint objects
    Frames(100);
    EXPECT_FALSE(mud->IsRising());
    EXPECT_FLOAT_EQ(mud->transform().position().y, -3);
    Frames(40);
    EXPECT_TRUE(mud->IsRising());
    EXPECT_GT(mud->transform().position().y, -3);
}
