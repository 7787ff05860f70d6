#include "tests/game/level/LevelFixture.h"

#include "game/enemies/Bullet.h"
#include "game/enemies/LaserGun.h"
#include "game/player/Norix.h"

#include <filesystem>

using namespace gametest;

namespace {

class GunContinueTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        std::filesystem::create_directory_symlink(RealContent() + "/enemies", contentDir + "/enemies");
    }
    static int Bullets() { return static_cast<int>(engine::FindObjectsOfType<Game::Bullet>().size()); }
};

} // namespace

TEST_F(GunContinueTest, AContinueClearsTheShotsInFlightAndTheGunFiresOn) {
    Progress().SelectedLevel = 5;
    Progress().Data().CURRENT_LEVEL = 9;
    // A wall gun high above the start, firing every 2 s into the open; a laser gun looking at nothing.
    WriteLevel("levels/Normal/Level 05", "Level", R"(
        {"template": "enemies/WallGun", "position": [30, 50, 0]},
        {"template": "enemies/LaserGun", "position": [-30, 50, 0]})");
    BuildScene();
    Frames(150);
    ASSERT_NE(creator->NorixDark(), nullptr);
    EXPECT_EQ(Bullets(), 2);

    engine::Destroy(&dynamic_cast<Game::Norix*>(creator->NorixDark())->gameObject());
    Frames(1);
    gameControl->Continue();
    // With nothing to put back, Norix returns at once; the shots go at the end of that frame.
    ASSERT_NE(creator->NorixDark(), nullptr);
    Frames(1);
    EXPECT_EQ(Bullets(), 0);
    int frames = 0;
    // The gun never stopped: the next shot comes on its own beat.
    frames = 0;
    while (Bullets() == 0 && frames < 150) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Bullets(), 1);
    EXPECT_LE(frames, 120);
    EXPECT_TRUE(engine::FindObjectOfType<Game::LaserGun>()->isSearch);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
