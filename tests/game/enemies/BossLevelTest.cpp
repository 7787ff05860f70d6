// The bosses in their shipped levels: each drifts above Norix at its own height and attacks about a second
// after finding him; his death and the exit freeze it, and a continue resumes one set of attacks. The big
// square's squares also settle on the ground and end.
#include "engine/physics/Rigidbody.h"
#include "game/enemies/BossBigEye.h"
#include "game/enemies/BossBigSquare.h"
#include "game/enemies/BulletMissile.h"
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

template <class T> std::vector<engine::Component*> Live() {
    std::vector<engine::Component*> found;
    for (T* shot : engine::FindObjectsOfType<T>())
        found.push_back(shot);
    return found;
}

struct BossLevelCase {
    const char* label;
    const char* level;                          // the shipped level it appears in
    std::vector<engine::Component*> (*shots)(); // what its attacks leave in the scene
};
void PrintTo(const BossLevelCase& c, std::ostream* os) {
    *os << c.label;
}

const BossLevelCase kBigEye{"BigEye", "Level 48", &Live<Game::BulletMissile>};
const BossLevelCase kBigSquare{"BigSquare", "Level 52", &Live<Game::DeathSquareFollow>};

class BossLevelFixture : public LevelFixture {
  protected:
    void Load(const BossLevelCase& c) {
        LevelFixture::SetUp();
        shots = c.shots;
        for (const char* folder : {"world", "enemies", "traps", "audio", "textures"})
            std::filesystem::create_directory_symlink(RealContent() + "/" + folder,
                                                      contentDir + "/" + folder);
        std::filesystem::create_symlink(RealContent() + "/animators/LevelExit.json",
                                        contentDir + "/animators/LevelExit.json");
        // The shipped level, played as the fixture's first level.
        std::ifstream level(RealContent() + "/levels/Normal/" + c.level + ".json");
        std::stringstream text;
        text << level.rdbuf();
        std::filesystem::create_directories(contentDir + "/levels/Normal");
        std::ofstream(contentDir + "/levels/Normal/Level 00.json") << text.str();
        BuildScene();
        AddPanels();
        Frames(2);
        boss = engine::FindObjectOfType<Game::Boss>();
        ASSERT_NE(boss, nullptr);
        startY = boss->transform().position().y;
    }

    Game::Norix* Player() const { return dynamic_cast<Game::Norix*>(creator->NorixDark()); }

    // Runs `seconds`, noting every shot seen for the first time; stops early when `stop` says so.
    template <class F> int ShotsBornWithin(float seconds, F&& stop) {
        int born = 0;
        for (int f = 0; f < static_cast<int>(seconds / kFrame) && !stop(); ++f) {
            Frames(1);
            for (engine::Component* shot : shots()) {
                // A destroyed shot's memory may be reused: only live ones count as already seen.
                bool known = std::any_of(seen.begin(), seen.end(), [&](auto& r) { return r.get() == shot; });
                if (!known) {
                    seen.emplace_back(shot);
                    ++born;
                }
            }
        }
        return born;
    }
    int ShotsBornWithin(float seconds) {
        return ShotsBornWithin(seconds, [] { return false; });
    }

    Game::Boss* boss = nullptr;
    float startY = 0;
    std::vector<engine::Component*> (*shots)() = nullptr;
    std::vector<engine::Ref<engine::Component>> seen;
};

class BossLevelTest : public BossLevelFixture, public ::testing::WithParamInterface<BossLevelCase> {
  protected:
    void SetUp() override { Load(GetParam()); }
};

TEST_P(BossLevelTest, DriftsAboveNorixAtItsHeightAndAttacksASecondAfterFindingHim) {
    Game::Norix* norix = Player();
    ASSERT_NE(norix, nullptr);
    EXPECT_TRUE(boss->IsActing());
    EXPECT_EQ(ShotsBornWithin(0.9f), 0);
    EXPECT_EQ(ShotsBornWithin(0.4f), 1);
    ShotsBornWithin(4);
    EXPECT_FLOAT_EQ(boss->transform().position().y, startY);
    EXPECT_FLOAT_EQ(boss->targetPos.y, startY);
    if (!norix->IsDeath) {
        float x = norix->transform().position().x;
        EXPECT_LE(std::abs(boss->transform().position().x - x), boss->moveDistanceMax + 1);
    }
}

TEST_P(BossLevelTest, HisDeathFreezesItAndAContinueResumesOneSetOfAttacks) {
    ShotsBornWithin(1.5f);
    Player()->Death();
    Frames(1);
    EXPECT_FALSE(boss->IsActing());
    engine::Vector3 frozen = boss->transform().position();
    EXPECT_EQ(ShotsBornWithin(4), 0);
    EXPECT_EQ(boss->transform().position(), frozen);

    gameControl->Continue();
    int frames = 0;
    while (!boss->IsActing() && frames++ < 120)
        Frames(1);
    ASSERT_TRUE(boss->IsActing());
    Frames(3);
    EXPECT_EQ(boss->norix.get(), Player());
    // One set of routines: one shot about a second after finding him, then one per pause.
    Game::Norix* second = Player();
    EXPECT_EQ(ShotsBornWithin(1.2f), 1);
    int later = ShotsBornWithin(boss->attackDurationMin - 0.3f, [&] { return second->IsDeath; });
    EXPECT_EQ(later, 0);
}

TEST_P(BossLevelTest, TheExitFreezesIt) {
    ShotsBornWithin(1.5f);
    auto* trigger = engine::FindObjectOfType<Game::LevelExitTrigger>();
    ASSERT_NE(trigger, nullptr);
    trigger->IsDoorOpen = true;
    auto* body = Player()->GetComponentInChildren<engine::Collider>();
    ASSERT_NE(body, nullptr);
    trigger->OnTriggerEnter(*body);
    Frames(1);
    EXPECT_FALSE(boss->IsActing());
    engine::Vector3 frozen = boss->transform().position();
    EXPECT_EQ(ShotsBornWithin(4), 0);
    EXPECT_EQ(boss->transform().position(), frozen);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossLevelTest, ::testing::Values(kBigEye, kBigSquare),
                         [](const testing::TestParamInfo<BossLevelCase>& info) { return info.param.label; });

class BigSquareLevelTest : public BossLevelFixture {
  protected:
    void SetUp() override { Load(kBigSquare); }
};

TEST_F(BigSquareLevelTest, ItsSquaresSettleOnTheGroundAndEnd) {
    auto* square = dynamic_cast<Game::BossBigSquare*>(boss);
    ASSERT_NE(square, nullptr);
    // Its first square settles on the ground, 0.5 above a whole-unit surface, and none outlives its
    // longest life time.
    ASSERT_EQ(ShotsBornWithin(1.3f), 1);
    engine::Ref<Game::DeathSquareFollow> watched = dynamic_cast<Game::DeathSquareFollow*>(seen.front().get());
    bool settled = false;
    for (int f = 0; f < 600 && watched && !settled; ++f) {
        Frames(1);
        settled = watched && watched->rb && watched->rb->isKinematic();
    }
    if (watched) {
        float y = watched->transform().position().y;
        EXPECT_NEAR(y - std::floor(y), 0.5f, 0.05f);
    }
    ShotsBornWithin(square->lifeTimeMax + 1);
    EXPECT_FALSE(watched) << "the first square outlived its life time";
}

} // namespace
