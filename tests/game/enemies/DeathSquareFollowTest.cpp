#include "tests/game/player/NorixFixture.h"

#include "engine/core/Camera.h"
#include "game/enemies/DeathSquareFollow.h"
#include "game/enemies/DeathSquareFollowThrow.h"

using namespace playertest;
using Game::MoveTypes;

namespace {

// Ground on the one-unit grid; a square let go at rest (no throw) and a bare player to crawl towards.
class DeathSquareFollowTest : public NorixFixture {
  protected:
    Game::DeathSquareFollow* Square(float x, float y, float lifeTime = 60) {
        engine::GameObject* go = Instance("enemies/DeathSquareFollow", {x, y, 0});
        auto* square = go->GetComponent<Game::DeathSquareFollow>();
        square->SetDeathSquare(0, 4, lifeTime);
        return square;
    }
    void Player(float x) {
        engine::GameObject* go = rt->CreateObject("Player");
        go->transform().SetPosition({x, 0.5f, 0});
        go->AddComponent<Game::Norix>();
    }
    // Frames until the square is gone, tracking where it last stood.
    int FramesUntilGone(engine::Ref<Game::DeathSquareFollow> square, engine::Vector3& last, int limit = 900) {
        return FramesUntil(
            [&] {
                if (!square || square->gameObject().isDestroyQueued()) return true;
                last = square->transform().position();
                return false;
            },
            limit);
    }
};

struct PathCase {
    const char* label;
    float stepX, stepTop; // the second ground starts at stepX with its top at stepTop (the first's is 0)
    float playerX;
    engine::Vector3 end; // where the square stands when it ends
};
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.label;
}

class DeathSquareFollowPathTest : public DeathSquareFollowTest,
                                  public ::testing::WithParamInterface<PathCase> {};

TEST_P(DeathSquareFollowPathTest, CrawlsToTheChangeAndRollsOntoTheNewGround) {
    const PathCase& c = GetParam();
    Block(-8, c.stepX, 0);
    Block(c.stepX, 12, c.stepTop);
    Player(c.playerX);
    engine::Ref<Game::DeathSquareFollow> square = Square(1.5f, 0.5f);
    engine::Vector3 last;
    ASSERT_LT(FramesUntilGone(square, last), 900);
    // Its end effect marks where it stood last.
    engine::GameObject* effect = nullptr;
    for (auto& o : rt->objects())
        if (o->name == "DeathSquareFollowDestroy") effect = o.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->transform().position().x, c.end.x, 1e-3f);
    EXPECT_NEAR(effect->transform().position().y, c.end.y,
                0.02f); // it rests on its slightly smaller collider
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DeathSquareFollowPathTest,
    ::testing::Values(
        // Two up: a 90-degree roll up the wall, then a 180-degree one over its top edge.
        PathCase{"ClimbTwo", 5, 2, 20, {5.5f, 2.5f, 0}},
        // One down: a single flip over the edge.
        PathCase{"FallOne", 5, -1, 20, {5.5f, -0.5f, 0}},
        // The player on the left: no change of ground that way, so no path: it ends where it lies.
        PathCase{"AwayFromTheStep", 5, 2, -20, {1.5f, 0.5f, 0}}));

TEST_F(DeathSquareFollowTest, ThePathIsSurveyedOnceWithOneSlideAndOneRollPerChange) {
    Block(-8, 5, 0);
    Block(5, 9, 2);
    Block(9, 14, 1);
    Player(30);
    Game::DeathSquareFollow* square = Square(1.5f, 0.5f);
    FramesUntil([&] { return !square->wayPoints.empty(); }, 120);
    ASSERT_EQ(square->wayPoints.size(), 4u);
    const struct {
        MoveTypes type;
        int steps;
        float x, y;
    } expected[] = {{MoveTypes::NORMAL, 0, 4.5f, 0.5f},
                    {MoveTypes::CLIMB, 2, 5.5f, 2.5f},
                    {MoveTypes::NORMAL, 0, 8.5f, 2.5f},
                    {MoveTypes::FALL, 1, 9.5f, 1.5f}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(square->wayPoints[i].MOVE_TYPE, expected[i].type) << i;
        EXPECT_EQ(square->wayPoints[i].STEP_COUNT, expected[i].steps) << i;
        EXPECT_NEAR(square->wayPoints[i].POINT.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(square->wayPoints[i].POINT.y, expected[i].y, 1e-3f) << i;
    }
    // Moving the player behind it afterwards changes nothing.
    EXPECT_EQ(square->moveDirection, Constants::Directions::RIGHT);
}

// Its solid box keeps it on the ground; its deadly touch must reach past that box. Whatever way Norix
// meets it, he dies rather than being shoved aside, pushed along or carried on its top.
TEST_F(DeathSquareFollowTest, MeetingNorixKillsHim) {
    struct Ground {
        float left, right, top;
    };
    struct Case {
        const char* name;
        Ground ground[2];
        engine::Vector3 norixAt;
        bool isSettled;     // Norix stands still on the ground before the square comes
        float squareX;      // where the square starts (beside Norix when isBesideNorix)
        bool isBesideNorix; // laid face to face with him, not set off
        bool isRunningAtIt; // Norix runs left at it once it has started
        int frames;
    };
    const Case cases[] = {
        // it crawls to the step down
        {"standing in its way", {{-8, 5, 0}, {5, 12, -1}}, {3.5f, 1, 0}, false, 0.5f, false, false, 480},
        {"running at it", {{-8, 5, 0}, {5, 12, -1}}, {4.5f, 1, 0}, false, 0.5f, false, true, 480},
        {"dropped onto it", {{-8, 5, 0}, {5, 12, -1}}, {0.5f, 3, 0}, false, 0.5f, false, false, 480},
        // it crawls left to the seam of two tiles
        {"in its way to a seam", {{-8, -2, 0}, {-2, 12, 0}}, {-1, 0.6f, 0}, true, 2.5f, false, false, 600},
        {"face to face on his right", {{-8, 12, 0}, {12, 13, 0}}, {4, 0.6f, 0}, true, 0.99f, true, false, 5},
        {"face to face on his left", {{-8, 12, 0}, {12, 13, 0}}, {4, 0.6f, 0}, true, -0.99f, true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* ground[] = {Block(c.ground[0].left, c.ground[0].right, c.ground[0].top),
                                        Block(c.ground[1].left, c.ground[1].right, c.ground[1].top)};
        Game::Norix* norix = SpawnNorix(c.norixAt, c.isSettled);
        ASSERT_FALSE(norix->IsDeath);
        const float x = c.isBesideNorix ? norix->transform().position().x + c.squareX : c.squareX;
        engine::GameObject* go = Instance("enemies/DeathSquareFollow", {x, 0.5f, 0});
        if (!c.isBesideNorix)
            go->GetComponent<Game::DeathSquareFollow>()->SetDeathSquare(0, c.isSettled ? 4 : 1, 60);
        if (c.isRunningAtIt) {
            Frames(40); // it has settled and started towards him
            norix->inputControl->MoveLeft();
        }
        engine::Ref<engine::GameObject> square = go;
        FramesUntil([&] { return norix->IsDeath || !square; }, c.frames);
        EXPECT_TRUE(norix->IsDeath);
        for (engine::GameObject* g : ground)
            engine::Destroy(g);
        engine::Destroy(&norix->gameObject());
        if (square && !square->isDestroyQueued()) engine::Destroy(square.get());
        Frames(1);
    }
}

struct EndCase {
    const char* label;
    bool ground; // false: it comes to rest on something that is not ground
    bool player;
    float lifeTime;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.label;
}

class DeathSquareFollowEndTest : public DeathSquareFollowTest,
                                 public ::testing::WithParamInterface<EndCase> {};

TEST_P(DeathSquareFollowEndTest, ItEndsWithItsEffect) {
    const EndCase& c = GetParam();
    if (c.ground) {
        Block(-8, 2, 0);
        Block(2, 12, 3);
    } else {
        engine::GameObject* shelf = rt->CreateObject("Shelf");
        shelf->transform().SetPosition({0, -0.5f, 0});
        shelf->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 2});
    }
    if (c.player) Player(20);
    engine::Ref<Game::DeathSquareFollow> square = Square(1.5f, 0.5f, c.lifeTime);
    engine::Vector3 last;
    EXPECT_LT(FramesUntilGone(square, last, 600), 600);
    EXPECT_EQ(CountNamed("DeathSquareFollowDestroy"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ends, DeathSquareFollowEndTest,
                         ::testing::Values(EndCase{"RestingOnNoGround", false, true, 60},
                                           EndCase{"NoPlayer", true, false, 60},
                                           // Its time runs out during the roll up the three-unit wall.
                                           EndCase{"TimeUpMidRoll", true, true, 1.2f}));

// A hatch over a floor that steps down towards Norix, far to its left; the camera decides whether the hatch
// is on screen.
class DeathSquareFollowThrowTest : public DeathSquareFollowTest {
  protected:
    Game::DeathSquareFollowThrow* Hatch(float delay, float interval) {
        // It lands on the higher floor and crawls to its edge, where it drops and ends.
        Block(-40, -10, 0);
        Block(-10, 40, 2);
        Player(-30);
        engine::GameObject* go = Instance("enemies/DeathSquareFollowThrow", {0, 4, 0});
        auto* hatch = go->GetComponent<Game::DeathSquareFollowThrow>();
        hatch->delay = delay;
        hatch->interval = interval;
        hatch->lifeTime = 60;
        return hatch;
    }
    engine::Transform& Camera(float x) {
        engine::GameObject* go = rt->CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition({x, 0, -10});
        go->AddComponent<engine::Camera>();
        return go->transform();
    }
    int Squares() const { return CountNamed("Death Square Follow"); }
};

TEST_F(DeathSquareFollowThrowTest, OnScreenItDropsASquareEveryIntervalAndEachCrawlsTowardsNorix) {
    Camera(0);
    Hatch(0.5f, 1);
    const struct {
        float seconds; // since the start
        int squares;
    } expected[] = {{0.45f, 0}, {0.55f, 1}, {1.45f, 1}, {1.55f, 2}, {2.55f, 3}};
    float t = 0;
    for (const auto& e : expected) {
        Frames(static_cast<int>(std::lround((e.seconds - t) * 60)));
        t = e.seconds;
        EXPECT_EQ(Squares(), e.squares) << e.seconds;
    }
    // The first has landed, settled and is on its way left, to where Norix stands.
    Frames(120);
    float leftmost = 0;
    for (auto& o : rt->objects())
        if (o->name == "Death Square Follow") leftmost = std::min(leftmost, o->transform().position().x);
    EXPECT_LT(leftmost, -1);
}

TEST_F(DeathSquareFollowThrowTest, OffScreenItWaitsAndDropsAsSoonAsItComesIntoView) {
    engine::Transform& camera = Camera(200);
    Hatch(0, 0.5f);
    Frames(180);
    EXPECT_EQ(Squares(), 0);
    camera.SetPosition({0, 0, -10});
    Frames(2);
    EXPECT_EQ(Squares(), 1);
}

TEST_F(DeathSquareFollowThrowTest, ATemplateWithoutASquareEndsTheHatchWithoutLeftovers) {
    Camera(0);
    Game::DeathSquareFollowThrow* hatch = Hatch(0, 0.5f);
    hatch->prefabDeathSquareFollow = engine::TemplateRef("world/Gold");
    Frames(2);
    size_t objects = rt->objects().size();
    Frames(180);
    EXPECT_EQ(rt->objects().size(), objects);
    EXPECT_EQ(CountNamed("Gold"), 0);
}

} // namespace
