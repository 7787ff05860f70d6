/*
 * These tests step a simulated scene frame by frame and compare the positions of a chasing wall, a
 * watching eye and the eye on Norix with values worked out by hand. The small builders place a
 * camera, a wall or a kinematic body, and a test then changes something and lets a counted number
 * of frames pass. A second is taken as 60 frames, so the frame counts are delays and travel times
 * in disguise. Counts that stop a few frames short of a limit check that nothing has happened yet.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "game/level/LevelSaveControl.h"
#include "game/level/SavePoint.h"
#include "game/traps/EyeGeneral.h"
#include "game/traps/FollowDeath.h"
#include "game/traps/FollowEye.h"

#include <cmath>
#include <set>

using namespace playertest;

namespace {

class ChaserAndEyeTest : public NorixFixture {
  protected:
    engine::Camera* MakeCamera(const engine::Vector3& at) {
        engine::GameObject* go = rt->CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(at);
        return go->AddComponent<engine::Camera>();
    }
    // Delay is in seconds and speed in units per second. Both are set right after the instance is
    // made and before a frame is stepped, so the values given here govern the first wait.
    Game::FollowDeath* Wall(float x, float delay, float speed) {
        auto* wall = Instance("traps/FollowDeath", {x, 0, 0})->GetComponent<Game::FollowDeath>();
        wall->delay = delay;
        wall->speed = speed;
        return wall;
    }
    // Being kinematic, the body stays exactly where a test puts it instead of falling, while its
    // collider still lets triggers notice it.
    engine::GameObject* Mover(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* go = rt->CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    static float X(const engine::Component* c) { return c->transform().position().x; }
};

} // namespace

TEST_F(ChaserAndEyeTest, TheWallWaitsItsDelayThenAdvancesWithItsVisiblePartTenUnitsBehind) {
    MakeCamera({0, 0, -10});
    Game::FollowDeath* wall = Wall(0, 3, 2);
    // 178 frames are 2.97 s, just inside the 3 s delay. The 122 frames that follow bring the total
    // to 300, or 5 s, which leaves two seconds of travel: 2 * 2 = 4 units.
    Frames(60 * 3 - 2);
    EXPECT_FLOAT_EQ(X(wall), 0) << "still waiting at 3 s";
    Frames(60 * 2 + 2);
    EXPECT_NEAR(X(wall), 4, 0.1f) << "two seconds at 2 units a second";
    EXPECT_NEAR(wall->wall->transform().position().x, X(wall) - 10, 1e-4f);
}

TEST_F(ChaserAndEyeTest, TheWallFollowsTheCamerasHeightWithALag) {
    engine::Camera* cam = MakeCamera({0, 2, -10});
    // The delay of 100 s outlasts the roughly 10 s this test runs, so the wall does not advance
    // and only its height changes.
    Game::FollowDeath* wall = Wall(0, 100, 2);
    Frames(2);
    EXPECT_NEAR(wall->wall->transform().position().y, 2, 1e-4f);
    const float z = wall->wall->transform().position().z;
    cam->transform().SetPosition({0, 12, -10});
    // Stepped by hand to fix the frame time at 0.02 s: the gap is 12 - 2 = 10, a fiftieth of it is
    // 0.2, and the height goes from 2 to 2.2.
    rt->Step(0.02f);
    EXPECT_NEAR(wall->wall->transform().position().y, 2.2f, 1e-3f)
        << "a fiftieth of the gap in a frame of 0.02 s";
    // Ten seconds at that rate shrink the remaining gap of 9.8 to well under a thousandth of a
    // unit, inside the tolerance of 0.01.
    Frames(600);
    EXPECT_NEAR(wall->wall->transform().position().y, 12, 1e-2f) << "caught up";
    EXPECT_FLOAT_EQ(wall->wall->transform().position().z, z) << "its own depth kept";
}

// Pairs a trace label with a way to stop the wall. The lambdas capture nothing, which is what lets
// them convert to a plain function pointer.
struct StopCase {
    const char* name;
    void (*stop)(Game::Norix& norix);
};

TEST_F(ChaserAndEyeTest, TheWallStopsWhereItIsWhenNorixDiesOrLeavesAndWhenItKills) {
    const StopCase cases[] = {
        {"Norix dies", [](Game::Norix& n) { n.Death(); }},
        {"Norix reaches the exit", [](Game::Norix& n) { n.StopSpecialEnemies(); }},
    };
    MakeCamera({0, 0, -10});
    Block(-40, 40, 0);
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Thirty units lie between this wall and Norix, and in the 90 frames of a case it could
        // cover only 3, so it cannot halt by reaching him. The stop has to come from the call
        // under test.
        Game::FollowDeath* wall = Wall(-20, 0, 2);
        Game::Norix* norix = SpawnNorix({10, 0.5f, 0});
        norix->SetFollowDeath(wall);
        Frames(30);
        float x = X(wall);
        EXPECT_GT(x, -20);
        c.stop(*norix);
        Frames(60);
        EXPECT_FLOAT_EQ(X(wall), x);
        engine::Destroy(&wall->gameObject());
        if (norix) engine::Destroy(&norix->gameObject());
        Frames(2);
    }
    // What it reaches dies, and the wall halts there.
    Game::FollowDeath* wall = Wall(-3, 0, 6);
    auto* victim = Mover("Victim", {0.5f, 0.5f, 0})->AddComponent<DeathCounter>();
    Frames(60);
    EXPECT_EQ(victim->deaths, 1);
    float x = X(wall);
    EXPECT_NEAR(x, 0, 0.2f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(wall), x);
}

TEST_F(ChaserAndEyeTest, AContinuePutsTheWallBackWhereTheCheckpointSawItAndStartsItAgainDelayFirst) {
    MakeCamera({0, 0, -10});
    engine::GameObject* level = rt->CreateObject("Level");
    auto* saves = level->AddComponent<Game::LevelSaveControl>();
    // The wall has to hang under the level object that carries the save control, so it is
    // instantiated here with a parent, which the Wall helper does not take.
    auto* wall = engine::Instantiate(engine::Resources::Load("traps/FollowDeath"), {-20, 0, 0},
                                     engine::math::kIdentity, &level->transform())
                     ->GetComponent<Game::FollowDeath>();
    wall->delay = 1;
    wall->speed = 3;
    saves->LoadAllSaveableObjects();
    // One second of delay and one of travel at speed 3 put the wall near -17 when the checkpoint
    // is saved.
    Frames(2 * 60);
    auto* point = rt->CreateObject("Save Point")->AddComponent<Game::SavePoint>();
    saves->SaveLevel(*point);
    const float saved = X(wall);
    EXPECT_GT(saved, -20);
    wall->Pause(); // it killed Norix
    Frames(30);
    bool done = false;
    saves->LoadObjects([&done](bool ok) { done = ok; });
    // Loading reports through its callback, so frames are stepped until it arrives. The test stops
    // if it does not, because the frame counts below start from that moment.
    FramesUntil([&] { return done; }, 20);
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(X(wall), saved);
    // 56 frames stay inside the 1 s delay, and the next 64 bring the total to 120, so one second
    // of movement gives 3 units. Two sets of routines running together would give about 6.
    Frames(60 - 4);
    EXPECT_FLOAT_EQ(X(wall), saved) << "its delay again";
    Frames(60 + 4);
    EXPECT_NEAR(X(wall), saved + 3, 0.1f) << "and one pair of routines, not two";
    const float before = X(wall);
    wall->Resume();
    Frames(60 - 4);
    EXPECT_FLOAT_EQ(X(wall), before) << "a second Resume restarts, delay first";
    Frames(60 + 4);
    EXPECT_NEAR(X(wall), before + 3, 0.1f) << "and does not double the speed";
}

TEST_F(ChaserAndEyeTest, AWatchingEyeLooksAtWhatEntersAndKeepsItsLookOnceTheTargetIsParkedAtDeathDepth) {
    auto* eye = Instance("traps/FollowEye", {0, 5, 0})->GetComponent<Game::FollowEye>();
    engine::Transform& ball = eye->body->transform();
    engine::GameObject* target = Mover("Target", {-4, 3, 0});
    Frames(3);
    // The eye looks along the ball's negative up axis. The dot product of two unit vectors is 1
    // when they agree, and the tolerance of 1e-4 allows a deviation of about 0.8 degrees.
    auto down = [&] { return -ball.up(); };
    auto towards = [&] { return glm::normalize(target->transform().position() - ball.position()); };
    EXPECT_NEAR(glm::dot(down(), towards()), 1, 1e-4f);
    target->transform().SetPosition({5, 2, 0});
    Frames(2);
    EXPECT_NEAR(glm::dot(down(), towards()), 1, 1e-4f) << "follows it";
    engine::Vector3 last = down();
    // Only the depth changes, so the look is compared with the one stored before the move. With
    // the ball at the eye's origin, an eye still tracking the target would turn almost fully along
    // z and the product would drop to about 0.06.
    target->transform().SetPosition({5, 2, -100});
    Frames(1);
    EXPECT_NEAR(glm::dot(down(), last), 1, 1e-4f);
    target->transform().SetPosition({-30, 2, 0});
    Frames(3);
    target->transform().SetPosition({4, 1, 0});
    Frames(3);
    EXPECT_NEAR(glm::dot(down(), towards()), 1, 1e-4f) << "a new entry is watched again";
}

TEST_F(ChaserAndEyeTest, NorixsEyeSitsOnTheHalfHeFacesAndBlinksAfterWholeSecondsFromOneToFive) {
    // Seeding before Norix is spawned makes the blink intervals repeatable, so the check for three
    // different lengths cannot pass or fail by luck.
    engine::Random::Seed(7);
    Block(-20, 20, 0);
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    auto* eye = norix->movement->eye->GetComponent<Game::EyeGeneral>();
    ASSERT_NE(eye, nullptr);
    const engine::Vector3 right{0.25f, 0.25f, -0.51f}, left{-0.25f, 0.25f, -0.51f};
    struct Case {
        Constants::Directions direction;
        engine::Vector3 position;
    };
    // NONE comes after RIGHT on purpose: the eye has to move back to the left half, so a call that
    // did nothing would be noticed.
    for (const Case c : {Case{Constants::Directions::LEFT, left}, Case{Constants::Directions::RIGHT, right},
                         Case{Constants::Directions::NONE, left}}) {
        eye->Turn(c.direction);
        EXPECT_EQ(eye->transform().localPosition(), c.position);
    }
    auto* anim = eye->GetComponent<engine::Animator>();
    std::vector<int> starts;
    bool wasBlinking = false;
    // 3600 frames are 60 s. Even with the longest interval of 5 s that leaves room for more than
    // the ten blinks required below.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        rt->Step(kFrame);
        bool blinking = anim->currentStateName() == "Blink";
        // Only the change into the Blink state is recorded, so a blink lasting several frames
        // counts once.
        if (blinking && !wasBlinking) starts.push_back(frame);
        wasBlinking = blinking;
    }
    ASSERT_GE(starts.size(), 10u);
    std::set<int> seen;
    for (size_t i = 1; i < starts.size(); ++i) {
        // Starts at frames 120 and 300, for example, are 180 frames or 3 s apart. The tolerance of
        // 0.02 s is slightly more than one frame.
        float seconds = (starts[i] - starts[i - 1]) * kFrame;
        EXPECT_NEAR(seconds, std::round(seconds), 0.02f) << "whole seconds";
        EXPECT_GE(std::round(seconds), 1);
        EXPECT_LE(std::round(seconds), 5);
        seen.insert(static_cast<int>(std::round(seconds)));
    }
    EXPECT_GE(seen.size(), 3u) << "drawn, not fixed";
}
