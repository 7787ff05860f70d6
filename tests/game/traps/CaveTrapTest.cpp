#include "tests/game/player/NorixFixture.h"

#include "game/traps/CaveTrap.h"
#include "game/traps/CaveTrapLock.h"
#include "game/traps/CaveTrapPlacer.h"
#include "game/traps/StakeGenerator.h"

using namespace playertest;

namespace {

// A passage with its floor at y 0 and a trap 2 units wide placed at x 0, y 3.
class CaveTrapTest : public NorixFixture {
  protected:
    Game::CaveTrap* Trap(int index = 0, bool lockWhenPass = false) {
        engine::GameObject* go = Instance("traps/CaveTrap", {0, 3, 0});
        auto* placer = go->GetComponent<Game::CaveTrapPlacer>();
        placer->caveTrapIndex = index;
        placer->isLockTrapWhenPass = lockWhenPass;
        return go->GetComponent<Game::CaveTrap>();
    }
    static float TopY(const Game::CaveTrap* t) { return t->stakeGeneratorTop->transform().position().y; }
    static float BottomY(const Game::CaveTrap* t) {
        return t->stakeGeneratorBottom->transform().position().y;
    }
};

struct ShapeCase {
    const char* label;
    float ceilingLeft, ceilingRight; // heights of the ceiling's underside over each end
    float floorLeft, floorRight;     // heights of the floor's top under each end
    float topHead, bottomHead, meet, fill;
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.label;
}

class CaveTrapShapeTest : public CaveTrapTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CaveTrapShapeTest, JawsParkAgainstTheLowestCeilingAndTheLowestFloor) {
    const ShapeCase& c = GetParam();
    Block(-3, 0, c.floorLeft);
    Block(0, 3, c.floorRight);
    Block(-3, 0, c.ceilingLeft + 4, 4);
    Block(0, 3, c.ceilingRight + 4, 4);
    Game::CaveTrap* trap = Trap();
    Frames(4);
    EXPECT_FLOAT_EQ(TopY(trap), c.topHead);
    EXPECT_FLOAT_EQ(BottomY(trap), c.bottomHead);
    EXPECT_FLOAT_EQ(trap->targetPoint.y, c.meet);
    EXPECT_FLOAT_EQ(trap->fillEmptyArea->transform().localScale().y, c.fill);
    EXPECT_TRUE(trap->caveTrapLock->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(trap->caveTrapLock->transform().position().x, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CaveTrapShapeTest,
    ::testing::Values(
        // Ceiling 7 units up, floor at 0: the upper head hangs 1 below the ceiling, the lower one stands 1
        // up.
        ShapeCase{"Flat", 7, 7, 0, 0, 6, 1, 3.5f, 0.5f},
        // The higher ceiling part over the right end is filled; the lower floor part takes the lower jaw.
        ShapeCase{"Uneven", 7, 9, 1, 0, 6, 1, 4, 2.5f}));

TEST_F(CaveTrapTest, ARayThatMeetsNothingCountsAsFarAway) {
    Game::CaveTrap* trap = Trap();
    EXPECT_EQ(trap->GetDistance({0, 3, 0}, {0, 1, 0}), Game::CaveTrap::NO_GROUND);
    Block(-3, 3, 0);
    EXPECT_EQ(trap->GetDistance({0, 3.7f, 0}, {0, -1, 0}), 3); // whole units
}

// A trap set down out of its cave says so and takes no part: its jaws would otherwise sweep in from far off.
TEST_F(CaveTrapTest, WithoutARoofOrAFloorOverAnEndItWarnsAndStaysOut) {
    struct Case {
        const char* label;
        bool floor, roof;
        float roofFrom; // the roof covers x from here to 3
    } cases[] = {
        {"no ground at all", false, false, -3},
        {"no roof", true, false, -3},
        {"no floor", false, true, -3},
        {"a roof over one end only", true, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> warnings;
        engine::Log::SetListener([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Warning) warnings.push_back(text);
        });
        std::vector<engine::GameObject*> ground;
        if (c.floor) ground.push_back(Block(-3, 3, 0));
        if (c.roof) ground.push_back(Block(c.roofFrom, 3, 11, 4));
        Game::CaveTrap* trap = Trap();
        Frames(3);
        engine::Log::SetListener(nullptr);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("no ground above or below"), std::string::npos) << warnings[0];
        EXPECT_FALSE(trap->trapTop->activeSelf());
        EXPECT_FALSE(trap->trapBottom->activeSelf());
        engine::Destroy(&trap->gameObject());
        for (engine::GameObject* g : ground)
            engine::Destroy(g);
        Frames(1);
    }
}

TEST_F(CaveTrapTest, TheTierSetsTheWaitAndASecondSetUpDoesNothing) {
    struct Case {
        int index;
        float lo, hi;
    };
    for (Case c : {Case{0, 1.4f, 1.75f}, Case{3, 1.0f, 1.5f}, Case{5, 0.8f, 1.25f}, Case{9, 0.6f, 1.0f}}) {
        Game::CaveTrap* trap = Trap(c.index);
        Frames(1);
        EXPECT_GE(trap->waitTime, c.lo) << c.index;
        EXPECT_LE(trap->waitTime, c.hi) << c.index;
        float wait = trap->waitTime, speed = trap->deathSpeed;
        trap->SetCaveTrap();
        EXPECT_EQ(trap->waitTime, wait);
        EXPECT_EQ(trap->deathSpeed, speed);
    }
}

TEST_F(CaveTrapTest, JawsMeetOnTheirTimerPullBackAndStayShutOnceLocked) {
    Block(-3, 3, 0);
    Block(-3, 3, 11, 4);
    Game::CaveTrap* trap = Trap(0, true);
    Frames(3);
    const float open = TopY(trap);
    // Closed after its wait, then open again.
    int closing = FramesUntil([&] { return TopY(trap) == trap->targetPoint.y; }, 200);
    EXPECT_NEAR(closing * kFrame, trap->waitTime, 0.15f);
    EXPECT_FLOAT_EQ(BottomY(trap), trap->targetPoint.y);
    // The body stretched behind the head.
    EXPECT_FLOAT_EQ(trap->trapTop->transform().localScale().y, 1 + (open - trap->targetPoint.y));
    FramesUntil([&] { return TopY(trap) == open; }, 200);
    EXPECT_FLOAT_EQ(TopY(trap), open);
    // Something passes the gate: the next strike is the last.
    engine::GameObject* runner = rt->CreateObject("Runner");
    runner->transform().SetPosition({8, 3, 0});
    runner->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    runner->AddComponent<engine::BoxCollider>();
    Frames(2);
    EXPECT_TRUE(trap->IsLocked);
    FramesUntil([&] { return TopY(trap) == trap->targetPoint.y; }, 200);
    Frames(300);
    EXPECT_FLOAT_EQ(TopY(trap), trap->targetPoint.y);
}

} // namespace
