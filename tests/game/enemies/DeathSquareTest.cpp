#include "tests/game/player/NorixFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Camera.h"
#include "game/audio/NorixSounds.h"
#include "game/enemies/DeathSquare.h"
#include "game/enemies/DeathSquareTrigger.h"
#include "game/world/GroundDeathSquare.h"

using namespace playertest;
using Game::DeathSquareType;

namespace {

// The tile of the content at the origin: ground from x 0 to 8, patrol ends at 7 (right) and 1 (left),
// so the square's stops are x = 6 and x = 2.
class DeathSquareTest : public NorixFixture {
  protected:
    Game::DeathSquare* Square(DeathSquareType type, float startX, float speed = 4) {
        engine::GameObject* go = Instance("world/GroundDeathSquare", {0, 0, 0});
        tile = go->GetComponent<Game::GroundDeathSquare>();
        tile->deathSquareType = type;
        tile->deathSquarePosition = {startX, 0.5f, 0};
        tile->speed = speed;
        Frames(1);
        return tile->CreatedDeathSquare();
    }
    // A bare player to point the square at.
    Game::Norix* Player(float x) {
        engine::GameObject* go = rt->CreateObject("Player");
        go->transform().SetPosition({x, 0.5f, 0});
        return go->AddComponent<Game::Norix>();
    }
    static float X(const Game::DeathSquare* square) { return square->transform().position().x; }
    // Arrived as the square itself counts it: within 1e-5 units.
    static bool At(const Game::DeathSquare* square, float x) { return std::abs(X(square) - x) < 1e-5f; }
    // Frames from now until the square stands at x.
    int FramesUntilAt(Game::DeathSquare* square, float x, int limit = 300) {
        return FramesUntil([&] { return At(square, x); }, limit);
    }
    // Consecutive frames from now in which the square does not move.
    int FramesStill(Game::DeathSquare* square, int limit = 120) {
        float at = X(square);
        int n = 0;
        while (n < limit) {
            Frames(1);
            if (X(square) != at) break;
            ++n;
        }
        return n;
    }

    Game::GroundDeathSquare* tile = nullptr;
};

} // namespace

TEST_F(DeathSquareTest, TheTileReplacesItsDummyWithOneSquareAtTheConfiguredPlace) {
    Game::DeathSquare* square = Square(DeathSquareType::SENSOR, 5);
    ASSERT_NE(square, nullptr);
    EXPECT_FALSE(tile->dummyDeathSquare);
    EXPECT_EQ(tile->GetComponentsInChildren<Game::DeathSquare>().size(), 1u);
    EXPECT_EQ(square->transform().parent(), &tile->transform());
    EXPECT_EQ(square->transform().position(), engine::Vector3(5, 0.5f, 0));
    EXPECT_EQ(tile->deathSquareTrigger->deathSquare.get(), square);
    // The stops lie one unit inside the end points, in x only; the markers are used up.
    EXPECT_EQ(square->moveTargetRight, engine::Vector3(6, 0.5f, 0));
    EXPECT_EQ(square->moveTargetLeft, engine::Vector3(2, 0.5f, 0));
    Frames(1);
    EXPECT_FALSE(square->pointR);
    EXPECT_FALSE(square->pointL);
    // At rest until the player comes.
    Frames(60);
    EXPECT_EQ(X(square), 5);
}

TEST_F(DeathSquareTest, APatrolGoesLeftFirstAndRestsAFifthOfASecondAtEachStop) {
    Game::DeathSquare* square = Square(DeathSquareType::AUTO_MOVE, 5.5f);
    EXPECT_LT(X(square), 5.5f);
    for (float stop : {2.0f, 6.0f, 2.0f}) {
        float before = X(square);
        FramesUntilAt(square, stop);
        ASSERT_TRUE(At(square, stop));
        EXPECT_NE(before, stop);
        // 0.2 s of game time and one more frame.
        int still = FramesStill(square);
        EXPECT_GE(still, 12);
        EXPECT_LE(still, 14);
    }
}

TEST_F(DeathSquareTest, APatrolStartingOnItsLeftStopNeverMoves) {
    Game::DeathSquare* square = Square(DeathSquareType::AUTO_MOVE, 2);
    EXPECT_EQ(FramesStill(square, 180), 180);
}

TEST_F(DeathSquareTest, ASensorChasesToTheStopOnThePlayersSideAtEachArrival) {
    Game::DeathSquare* square = Square(DeathSquareType::SENSOR, 4);
    Game::Norix* player = Player(10);
    square->SetNorixInArea(player);
    EXPECT_TRUE(square->isMoving);
    // The player crosses over during the dash: the next dash goes his way.
    Frames(5);
    player->transform().SetPosition({0, 0.5f, 0});
    FramesUntilAt(square, 6);
    FramesUntilAt(square, 2);
    EXPECT_TRUE(At(square, 2));
    // Already on the stop of the player's side: it holds there, frame after frame.
    EXPECT_EQ(FramesStill(square, 60), 60);
    EXPECT_TRUE(square->isMoving);
    player->transform().SetPosition({9, 0.5f, 0});
    EXPECT_LT(FramesUntilAt(square, 6), 80);
}

TEST_F(DeathSquareTest, ASensorGoesHomeOneSecondAfterThePlayerLeft) {
    Game::DeathSquare* square = Square(DeathSquareType::SENSOR, 4);
    Game::Norix* player = Player(10);
    square->SetNorixInArea(player);
    square->SetNorixOutArea();
    FramesUntilAt(square, 6);
    // One second of waiting, then the way back.
    int still = FramesStill(square);
    EXPECT_GE(still, 59);
    EXPECT_LE(still, 61);
    EXPECT_TRUE(square->isOnStartPos);
    EXPECT_FALSE(square->isMoving);
    FramesUntilAt(square, 4);
    EXPECT_TRUE(At(square, 4));

    // Coming back during the wait starts a new dash at once, from where the square is.
    square->SetNorixInArea(player);
    square->SetNorixOutArea();
    FramesUntilAt(square, 6);
    Frames(30);
    square->SetNorixInArea(player);
    EXPECT_FALSE(square->isOnStartPos);
    Frames(90);
    EXPECT_TRUE(At(square, 6));
}

TEST_F(DeathSquareTest, LeavingAndComingBackDuringADashIsNotNoticed) {
    Game::DeathSquare* square = Square(DeathSquareType::SENSOR, 4);
    Game::Norix* player = Player(10);
    square->SetNorixInArea(player);
    square->SetNorixOutArea();
    square->SetNorixInArea(player);
    EXPECT_FALSE(square->isNorixInArea);
    FramesUntilAt(square, 6);
    FramesUntilAt(square, 4);
    EXPECT_TRUE(At(square, 4));
}

TEST_F(DeathSquareTest, APlayerExactlyAboveTheSquareCountsAsLeft) {
    Game::DeathSquare* square = Square(DeathSquareType::SENSOR, 4);
    square->SetNorixInArea(Player(4));
    Frames(2);
    EXPECT_LT(X(square), 4);
}

TEST_F(DeathSquareTest, APatrolIgnoresThePlayer) {
    Game::DeathSquare* square = Square(DeathSquareType::AUTO_MOVE, 4);
    square->SetNorixInArea(Player(10));
    EXPECT_FALSE(square->isNorixInArea);
    Frames(2);
    EXPECT_LT(X(square), 4);
}

TEST_F(DeathSquareTest, ThePlayerEnteringTheTileWakesASensor) {
    Game::DeathSquare* square = Square(DeathSquareType::SENSOR, 4);
    Game::Norix* norix = SpawnNorix({7.5f, 0.6f, 0});
    EXPECT_LT(FramesUntilAt(square, 6), 60);
    Frames(30);
    EXPECT_TRUE(At(square, 6));
    EXPECT_FALSE(norix->IsDeath);
}

TEST_F(DeathSquareTest, ASensorSettingOffIsHeardWhereItIsButOnlyOnScreen) {
    Instance("audio/NorixSounds", {0, 0, 0})->GetComponent<Sounds::NorixSounds>()->isSoundOn = true;
    engine::GameObject* cam = rt->CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    auto* heard = engine::AudioSystem::Get().recorder();
    ASSERT_NE(heard, nullptr);
    struct Case {
        float cameraX;
        bool heard;
    } cases[] = {{4, true}, {60, false}};
    for (const Case& c : cases) {
        cam->transform().SetPosition({c.cameraX, 0, -10});
        Game::DeathSquare* square = Square(DeathSquareType::SENSOR, 4);
        heard->ClearPlays();
        square->SetNorixInArea(Player(10));
        square->SetNorixInArea(Player(10)); // already on its way: no second alert
        Frames(1);
        ASSERT_EQ(heard->plays().size(), c.heard ? 1u : 0u) << c.cameraX;
        if (!c.heard) continue;
        EXPECT_EQ(heard->plays()[0].clip, "audio/square_alert");
        EXPECT_TRUE(heard->plays()[0].spatial);
        EXPECT_FLOAT_EQ(heard->plays()[0].position.x, 4);
    }
}
