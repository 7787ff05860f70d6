#include "tests/game/player/NorixFixture.h"

#include "game/enemies/RobotThorn.h"
#include "game/enemies/RobotThornTrigger.h"
#include "game/world/GroundRobotThorn.h"

using namespace playertest;

namespace {

// The tile of the content at the origin: ground from x 0 to 8, the thorn resting at x 4, its track's
// ends stored as 7 (right) and 1 (left), so its stops are x = 6 and x = 2.
class RobotThornTest : public NorixFixture {
  protected:
    Game::RobotThorn* Thorn() {
        engine::GameObject* go = Instance("world/GroundRobotThorn", {0, 0, 0});
        tile = go->GetComponent<Game::GroundRobotThorn>();
        Game::RobotThorn* thorn = tile->GetComponentInChildren<Game::RobotThorn>();
        Frames(1);
        return thorn;
    }
    // Something killable standing on the track at x.
    DeathCounter* Victim(float x) {
        engine::GameObject* go = rt->CreateObject("Victim");
        go->transform().SetPosition({x, 0.5f, 0});
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        body->SetUseGravity(false);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        return go->AddComponent<DeathCounter>();
    }
    Game::Norix* Player(float x) {
        engine::GameObject* go = rt->CreateObject("Player");
        go->transform().SetPosition({x, 0.5f, 0});
        return go->AddComponent<Game::Norix>();
    }
    static float X(const Game::RobotThorn* thorn) { return thorn->transform().position().x; }

    Game::GroundRobotThorn* tile = nullptr;
};

} // namespace

TEST_F(RobotThornTest, ItSetsItselfUpFromItsStoredEndsBeforeTheFirstFrame) {
    Game::RobotThorn* thorn = Thorn();
    ASSERT_NE(thorn, nullptr);
    EXPECT_EQ(thorn->startPos, engine::Vector3(4, 0.5f, 0));
    EXPECT_EQ(thorn->moveTargetRight, engine::Vector3(6, 0.5f, 0));
    EXPECT_EQ(thorn->moveTargetLeft, engine::Vector3(2, 0.5f, 0));
    auto* trigger = tile->GetComponentInChildren<Game::RobotThornTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->robotThorn.get(), thorn);
    Frames(1);
    EXPECT_FALSE(thorn->pointR);
    EXPECT_FALSE(thorn->pointL);
    Frames(60);
    EXPECT_EQ(X(thorn), 4);
}

TEST_F(RobotThornTest, AKillDuringADashSendsItStraightHome) {
    Game::RobotThorn* thorn = Thorn();
    DeathCounter* victim = Victim(5.5f);
    Game::Norix* player = Player(10);
    thorn->SetNorixInArea(player);
    FramesUntil([&] { return victim->deaths > 0; }, 60);
    ASSERT_EQ(victim->deaths, 1);
    float struck = X(thorn);
    EXPECT_GT(struck, 4);
    // The dead player is parked out of the area; the thorn turns back at once, with no second's wait.
    thorn->SetNorixOutArea();
    Frames(2);
    EXPECT_LT(X(thorn), struck);
    EXPECT_LT(FramesUntil([&] { return X(thorn) == 4; }, 60), 30);
}

TEST_F(RobotThornTest, ADashCutsTheWayHomeShort) {
    Game::RobotThorn* thorn = Thorn();
    Game::Norix* player = Player(10);
    thorn->SetNorixInArea(player);
    thorn->SetNorixOutArea();
    FramesUntil([&] { return X(thorn) == 6; }, 120);
    // Waiting its second before going home: a new dash starts at once, from where it is.
    Frames(20);
    player->transform().SetPosition({-1, 0.5f, 0});
    thorn->SetNorixInArea(player);
    EXPECT_FALSE(thorn->isOnStartPos);
    Frames(3);
    EXPECT_LT(X(thorn), 6);
    FramesUntil([&] { return X(thorn) == 2; }, 120);
    EXPECT_EQ(X(thorn), 2);
}

TEST_F(RobotThornTest, ThePlayerWalkingOntoTheTileIsChasedAndElectrocuted) {
    Game::RobotThorn* thorn = Thorn();
    Block(8, 14, 0);
    Game::Norix* norix = SpawnNorix({12, 0.6f, 0});
    norix->movement->MoveLeft();
    FramesUntil([&] { return norix->IsDeath; }, 240);
    EXPECT_TRUE(norix->IsDeath);
    EXPECT_GT(X(thorn), 4);
}
