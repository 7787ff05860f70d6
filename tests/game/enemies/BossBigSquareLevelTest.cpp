// The big square in its shipped level: it drifts above Norix at its own height and spits crawling squares
// that settle on the ground and end; his death and the exit freeze it, and a continue resumes it once.
#include "engine/physics/Rigidbody.h"
#include "game/enemies/BossBigSquare.h"
#include "game/enemies/DeathSquareFollow.h"
#include "game/level/LevelExitTrigger.h"
#include "game/player/Norix.h"
#include "tests/game/level/LevelFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace gametest;

namespace {

constexpr float kFrame = 1.0f / 60;

class BossBigSquareLevelTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        for (const char* folder : {"world", "enemies", "traps", "audio", "textures"})
            std::filesystem::create_directory_symlink(RealContent() + "/" + folder,
                                                      contentDir + "/" + folder);
        std::filesystem::create_symlink(RealContent() + "/animators/LevelExit.json",
                                        contentDir + "/animators/LevelExit.json");
        // The shipped level, played as the fixture's first level.
        std::ifstream level(RealContent() + "/levels/Normal/Level 52.json");
        std::stringstream text;
        text << level.rdbuf();
        std::filesystem::create_directories(contentDir + "/levels/Normal");
        std::ofstream(contentDir + "/levels/Normal/Level 00.json") << text.str();
        BuildScene();
        AddPanels();
        Frames(2);
        boss = engine::FindObjectOfType<Game::BossBigSquare>();
        ASSERT_NE(boss, nullptr);
        startY = boss->transform().position().y;
    }

    Game::Norix* Player() const { return dynamic_cast<Game::Norix*>(creator->NorixDark()); }

    std::vector<Game::DeathSquareFollow*> Squares() const {
        std::vector<Game::DeathSquareFollow*> found;
        for (auto* square : engine::FindObjectsOfType<Game::DeathSquareFollow>())
            found.push_back(square);
        return found;
    }

    // Runs `seconds`, noting every square seen for the first time; stops early when `stop` says so.
    template <class F> int SquaresBornWithin(float seconds, F&& stop) {
        int born = 0;
        for (int f = 0; f < static_cast<int>(seconds / kFrame) && !stop(); ++f) {
            Frames(1);
            for (auto* square : Squares()) {
                // A destroyed square's memory may be reused: only live ones count as already seen.
                bool known =
                    std::any_of(seen.begin(), seen.end(), [&](auto& r) { return r.get() == square; });
                if (!known) {
                    seen.emplace_back(square);
                    ++born;
                }
            }
        }
        return born;
    }

    Game::BossBigSquare* boss = nullptr;
    float startY = 0;
    std::vector<engine::Ref<Game::DeathSquareFollow>> seen;
};

TEST_F(BossBigSquareLevelTest, DriftsAboveNorixAndItsSquaresSettleOnTheGroundAndEnd) {
    Game::Norix* norix = Player();
    ASSERT_NE(norix, nullptr);
    EXPECT_TRUE(boss->IsActing());
    // Its first square comes about a second after it has found him; each settles on the ground, 0.5 above
    // a whole-unit surface, and none outlives its longest life time.
    int born = SquaresBornWithin(1.3f, [] { return false; });
    EXPECT_EQ(born, 1);
    engine::Ref<Game::DeathSquareFollow> watched = seen.front();
    bool settled = false;
    for (int f = 0; f < 600 && watched && !settled; ++f) {
        Frames(1);
        settled = watched && watched->rb && watched->rb->isKinematic();
    }
    if (watched) {
        float y = watched->transform().position().y;
        EXPECT_NEAR(y - std::floor(y), 0.5f, 0.05f);
    }
    SquaresBornWithin(boss->lifeTimeMax + 1, [] { return false; });
    EXPECT_FALSE(watched) << "the first square outlived its life time";
    EXPECT_FLOAT_EQ(boss->transform().position().y, startY);
    EXPECT_FLOAT_EQ(boss->targetPos.y, startY);
    if (!norix->IsDeath) {
        float x = norix->transform().position().x;
        EXPECT_LE(std::abs(boss->transform().position().x - x), boss->moveDistanceMax + 1);
    }
}

TEST_F(BossBigSquareLevelTest, HisDeathFreezesItAndAContinueResumesOneSetOfAttacks) {
    SquaresBornWithin(1.5f, [] { return false; });
    Player()->Death();
    Frames(1);
    EXPECT_FALSE(boss->IsActing());
    engine::Vector3 frozen = boss->transform().position();
    EXPECT_EQ(SquaresBornWithin(4, [] { return false; }), 0);
    EXPECT_EQ(boss->transform().position(), frozen);

    gameControl->Continue();
    int frames = 0;
    while (!boss->IsActing() && frames++ < 120)
        Frames(1);
    ASSERT_TRUE(boss->IsActing());
    Frames(3);
    EXPECT_EQ(boss->norix.get(), Player());
    // One set of routines: one square about a second after finding him, then one per pause.
    Game::Norix* second = Player();
    EXPECT_EQ(SquaresBornWithin(1.2f, [] { return false; }), 1);
    int later = SquaresBornWithin(boss->attackDurationMin - 0.3f, [&] { return second->IsDeath; });
    EXPECT_EQ(later, 0);
}

TEST_F(BossBigSquareLevelTest, TheExitFreezesIt) {
    SquaresBornWithin(1.5f, [] { return false; });
    auto* trigger = engine::FindObjectOfType<Game::LevelExitTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->IsDoorOpen = true;
    auto* body = Player()->GetComponentInChildren<engine::Collider>();
    ASSERT_NE(body, nullptr);
    trigger->OnTriggerEnter(*body);
    Frames(1);
    EXPECT_FALSE(boss->IsActing());
    engine::Vector3 frozen = boss->transform().position();
    EXPECT_EQ(SquaresBornWithin(4, [] { return false; }), 0);
    EXPECT_EQ(boss->transform().position(), frozen);
}

} // namespace
