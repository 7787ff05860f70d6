#include "tests/game/player/NorixFixture.h"

#include "engine/render/Mesh.h"
#include "game/enemies/Thing.h"
#include "game/enemies/ThingFOW.h"
#include "game/world/Activator.h"
#include "game/world/GroundSwitch.h"

using namespace playertest;
using Game::ThingFOW;

namespace {

// A watcher hanging 6 units above a floor, its track from x -4 to 4, its cone (50 degrees, 9 long)
// looking straight down; the head does not sweep, so the cone stays where the test expects it.
class ThingTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        Block(-12, 12, 0);
        engine::GameObject* go = Instance("enemies/Thing", {0, 6, 0});
        thing = go->GetComponent<Game::Thing>();
        fow = go->GetComponent<ThingFOW>();
        thing->isSearch = false;
        thing->isMove = false;
    }
    int Shots() const { return CountNamed("Bullet Thing"); }

    Game::Thing* thing = nullptr;
    ThingFOW* fow = nullptr;
};

} // namespace

TEST_F(ThingTest, TheConeSeesNothingUntilASwitchTurnsItOn) {
    Game::Norix* norix = SpawnNorix({0, 0.6f, 0});
    Frames(30);
    EXPECT_FALSE(thing->isNorixInFOW);
    EXPECT_EQ(fow->ViewMesh()->vertexCount(), 0);
    fow->SwitchOnOff(true, 0);
    Frames(5);
    EXPECT_TRUE(thing->isNorixInFOW);
    EXPECT_EQ(thing->norix.get(), norix);
    // The apex and at least one point per ray.
    EXPECT_GE(fow->ViewMesh()->vertexCount(), 32);
    fow->SwitchOnOff(false, 0);
    Frames(1);
    EXPECT_EQ(fow->ViewMesh()->vertexCount(), 0);
}

struct SightCase {
    const char* label;
    float x;         // where Norix stands
    bool coverAbove; // a block between him and the watcher
    bool hiding;
    bool seen;
};
void PrintTo(const SightCase& c, std::ostream* os) {
    *os << c.label;
}

class ThingSightTest : public ThingTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(ThingSightTest, SeesOnlyAPlayerInTheClearInsideTheCone) {
    const SightCase& c = GetParam();
    if (c.coverAbove) Block(c.x - 1, c.x + 1, 3, 0.5f);
    Game::Norix* norix = SpawnNorix({c.x, 0.6f, 0});
    if (c.hiding) norix->GetComponentInChildren<Game::CornerHideControl>()->IsHiding = true;
    fow->SwitchOnOff(true, 0);
    Frames(10);
    EXPECT_EQ(fow->IsNorixInFow, c.seen);
    EXPECT_EQ(thing->isNorixInFOW, c.seen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThingSightTest,
                         ::testing::Values(SightCase{"Below", 0, false, false, true},
                                           SightCase{"AtTheConesEdge", 2, false, false, true},
                                           SightCase{"OutsideTheAngle", 4, false, false, false},
                                           SightCase{"BehindCover", 0, true, false, false},
                                           SightCase{"HidingInACorner", 0, false, true, false}));

TEST_F(ThingTest, FiringStartsAfterARandomWaitAndStopsAtOnceWhenHeTurnsInvisible) {
    Game::Norix* norix = SpawnNorix({0, 0.6f, 0});
    fow->SwitchOnOff(true, 0);
    // First shot within 0.1 s to shotDuration + 0.1 s of being seen.
    int first = FramesUntil([&] { return Shots() > 0; }, 200);
    EXPECT_GE(first * kFrame, 0.1f);
    EXPECT_LE(first * kFrame, thing->shotDuration + 0.15f);
    norix->GetComponentInChildren<Game::CornerHideControl>()->IsInvisible = true;
    Frames(2);
    EXPECT_FALSE(thing->isNorixInFOW);
    EXPECT_FALSE(thing->corShot);
    EXPECT_TRUE(thing->isNorixInvisible);
}

TEST_F(ThingTest, ItFollowsHisLastPlaceForItsMemoryThenPatrolsToARandomEnd) {
    thing->isMove = true;
    thing->isSearch = true;
    thing->Start();
    Game::Norix* norix = SpawnNorix({1, 0.6f, 0});
    fow->SwitchOnOff(true, 0);
    FramesUntil([&] { return thing->isNorixInFOW; }, 60);
    ASSERT_TRUE(thing->isNorixInFOW);
    // Gone from the cone: remembered, no firing, for memoryDuration seconds.
    norix->transform().SetPosition({10, 0.6f, 0});
    FramesUntil([&] { return thing->isThingRemember; }, 30);
    EXPECT_TRUE(thing->isThingRemember);
    EXPECT_FALSE(thing->corShot);
    int remembered = FramesUntil([&] { return !thing->isThingRemember; }, 300);
    EXPECT_NEAR(remembered * kFrame, thing->memoryDuration, 0.05f);
    float end = thing->targetMovePos.x;
    EXPECT_TRUE(std::abs(end - 4) < 1e-4f || std::abs(end + 4) < 1e-4f) << end;
}

TEST(ThingFOWRays, NeighbouringRaysOnOneEdgeNeedNoCornerRays) {
    struct Case {
        ThingFOW::ViewCastInfo a, b;
        bool adjust;
    };
    const Case cases[] = {
        {{{1, -5, 0}, 0, 0}, {{2, -5, 0}, 5, 0}, true},    // both missed, ends on one horizontal line
        {{{1, -5, 0}, 0, 4}, {{1, -3, 0}, 5, 4.2f}, true}, // one vertical wall, distances close
        {{{1, -5, 0}, 0, 4}, {{2, -3, 0}, 5, 4.2f}, false},
        {{{1, -5, 0}, 0, 2}, {{1, -3, 0}, 5, 4}, false}, // a step in distance: a corner lies between
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThingFOW::IsPointAdjust(c.a, c.b), c.adjust);
}

namespace {

// Level content that is wrong in a way the loader cannot see: each is logged and the level goes on.
class BadSetupTest : public NorixFixture {
  protected:
    std::vector<std::string> warnings;
    void SetUp() override {
        NorixFixture::SetUp();
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
            if (level == engine::LogLevel::Warning) warnings.push_back(text);
        });
    }
};

} // namespace

TEST_F(BadSetupTest, BrokenSwitchesConesAndActivatorsAreLoggedAndHarmless) {
    Block(-10, 10, 0);
    // A switch whose target has nothing to switch.
    engine::GameObject* plain = rt->CreateObject("Plain");
    auto* floor = Instance("world/GroundSwitch", {0, 0, 0})->GetComponent<Game::GroundSwitch>();
    floor->targetSwitches = {plain, nullptr};
    floor->SetSwitches();
    EXPECT_TRUE(floor->iSwitches.empty());
    // A cone without an angle, switched on.
    auto* cone = Instance("enemies/Thing", {5, 6, 0})->GetComponent<ThingFOW>();
    cone->viewAngle = 0;
    // A watcher without its track.
    auto* lost = Instance("enemies/Thing", {-5, 6, 0})->GetComponent<Game::Thing>();
    lost->pointA = nullptr;
    // An activator that switches itself off.
    auto* activator = Instance("world/Activator", {2, 0.5f, 0})->GetComponent<Game::Activator>();
    activator->activate = false;
    activator->targetObjects = {&activator->gameObject()};
    Frames(1);
    cone->SwitchOnOff(true, 0);
    Game::Norix* norix = SpawnNorix({0, 0.6f, 0});
    norix->movement->MoveRight();
    Frames(120);
    EXPECT_FALSE(cone->IsNorixInFow);
    EXPECT_FALSE(activator->gameObject().activeSelf());
    EXPECT_FALSE(norix->IsDeath);
    EXPECT_GE(warnings.size(), 3u);
}
