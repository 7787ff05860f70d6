#include "tests/game/player/NorixFixture.h"

#include "game/enemies/BossBigEye.h"
#include "game/enemies/BossBigSquare.h"

#include "engine/core/Log.h"

using namespace playertest;

namespace {

// A boss 6 units above the floor and a player standing below it.
class BossTest : public NorixFixture {
  protected:
    template <class T> T* MakeBoss(const std::string& path) {
        Block(-30, 30, 0);
        return Instance(path, {0, 6, 0})->GetComponent<T>();
    }
    int Count(const std::string& name) const { return CountNamed(name); }
    // A bare player the shots cannot touch, so the boss keeps attacking and every shot lives out its time.
    void BarePlayer() {
        engine::GameObject* player = rt->CreateObject("Player");
        player->tag = "Norix";
        player->transform().SetPosition({2, 0.5f, 0});
        player->AddComponent<Game::Norix>();
    }
    // Frames until one more shot of this kind appears than there was the frame before.
    int FramesUntilNewShot(const std::string& name, int limit) {
        int before = Count(name);
        return FramesUntil(
            [&] {
                int now = Count(name);
                bool more = now > before;
                before = now;
                return more;
            },
            limit);
    }
};

struct KindCase {
    const char* label;
    const char* path;
    const char* shot;
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.label;
}

class BossKindTest : public BossTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BossKindTest, AttacksOneSecondAfterFindingThePlayerThenEveryFewSeconds) {
    const KindCase& c = GetParam();
    Game::Boss* boss = MakeBoss<Game::Boss>(c.path);
    BarePlayer();
    boss->Resume();
    int first = FramesUntilNewShot(c.shot, 200);
    EXPECT_NEAR(first * kFrame, 1.02f, 0.05f);
    int second = FramesUntilNewShot(c.shot, 300);
    EXPECT_GE(second * kFrame, boss->attackDurationMin - 0.05f);
    EXPECT_LE(second * kFrame, boss->attackDurationMax + 0.05f);
    // It drifts near the player at its own height.
    EXPECT_FLOAT_EQ(boss->transform().position().y, 6);
    EXPECT_FLOAT_EQ(boss->targetPos.y, 6);
    EXPECT_LE(std::abs(boss->targetPos.x - 2), boss->moveDistanceMax + 1);
}

// A boss whose shot template is missing says so, makes nothing and carries on drifting; a boss left to
// attack for ten minutes leaves no more objects behind than it did after two.
TEST_P(BossKindTest, WithoutItsShotTemplateItWarnsAndMakesNothing) {
    const KindCase& c = GetParam();
    Game::Boss* boss = MakeBoss<Game::Boss>(c.path);
    if (auto* eye = dynamic_cast<Game::BossBigEye*>(boss)) eye->prefabBulletMissile = {};
    if (auto* square = dynamic_cast<Game::BossBigSquare*>(boss)) square->prefabDeathSquareFollow = {};
    std::vector<std::string> warnings;
    engine::Log::SetListener([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Warning) warnings.push_back(text);
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    BarePlayer();
    boss->Resume();
    Frames(360);
    EXPECT_EQ(Count(c.shot), 0);
    EXPECT_TRUE(boss->IsActing());
    ASSERT_EQ(warnings.size(), 1u); // once, not at every attack
    EXPECT_NE(warnings.front().find(boss->gameObject().name), std::string::npos) << warnings.front();
}

TEST_P(BossKindTest, TenMinutesOfAttacksLeaveNoGrowingHeap) {
    const KindCase& c = GetParam();
    Game::Boss* boss = MakeBoss<Game::Boss>(c.path);
    BarePlayer();
    boss->Resume();
    Frames(2 * 60 * 60);
    size_t atTwo = rt->objectCount();
    Frames(8 * 60 * 60);
    // Shots and their effects come and go; the live count only varies within one batch of them.
    EXPECT_LE(rt->objectCount(), atTwo + 20);
    // And it still attacks.
    EXPECT_LT(FramesUntilNewShot(c.shot, 200), 200);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossKindTest,
                         ::testing::Values(KindCase{"BigEye", "enemies/BossBigEye", "Bullet Missile"},
                                           KindCase{"BigSquare", "enemies/BossBigSquare",
                                                    "Death Square Follow"}));

TEST_F(BossTest, StoppedByADeathAndResumedOnceByTheNextPlayer) {
    auto* boss = MakeBoss<Game::BossBigEye>("enemies/BossBigEye");
    Game::Norix* first = SpawnNorix({2, 0.6f, 0});
    boss->Resume();
    Frames(30);
    EXPECT_EQ(boss->norix.get(), first);
    boss->Stop();
    engine::Vector3 frozen = boss->transform().position();
    Frames(120);
    EXPECT_EQ(boss->transform().position(), frozen);
    EXPECT_EQ(Count("Bullet Missile"), 0);
    // The dead player is destroyed; the new one is found and followed, and a second Resume adds nothing.
    engine::Destroy(&first->gameObject());
    Frames(1);
    Game::Norix* second = SpawnNorix({-4, 0.6f, 0});
    boss->Resume();
    boss->Resume();
    Frames(3);
    EXPECT_EQ(boss->norix.get(), second);
    int shots = 0;
    FramesUntil([&] { return Count("Bullet Missile") > 0; }, 120);
    Frames(1);
    shots = Count("Bullet Missile");
    EXPECT_EQ(shots, 1); // one set of routines: one missile at a time
}

TEST_F(BossTest, WithoutAPlayerItKeepsLookingHarmlessly) {
    auto* boss = MakeBoss<Game::BossBigSquare>("enemies/BossBigSquare");
    boss->Resume();
    Frames(180);
    EXPECT_FALSE(boss->norix);
    EXPECT_EQ(Count("Death Square Follow"), 0);
    EXPECT_EQ(boss->transform().position(), engine::Vector3(0, 6, 0));
}

} // namespace
