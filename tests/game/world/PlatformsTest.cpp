/*
 * Runs moving, on/off and one-touch platforms frame by frame and compares their positions with
 * times worked out by hand at 60 frames a second. A test places a template, sets its fields or
 * calls SetPlatform, then runs frames and reads the result. Norix serves as the rider whose
 * arrival and departure the platforms react to. Two tests add a LevelSaveControl to see what a
 * continue does to a platform under the level. Presence is read from position, as a hidden
 * platform is moved away in z.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/render/MeshRenderer.h"
#include "game/level/LevelSaveControl.h"
#include "game/level/SavePoint.h"
#include "game/world/MovingPlatform.h"
#include "game/world/MovingPlatformAir.h"
#include "game/world/MovingPlatformAirStop.h"
#include "game/world/OnOffPlatform.h"
#include "game/world/OneTouchPlatform.h"

using namespace playertest;
using engine::Vector3;

namespace {

// Adds a ready-made floating platform and a short way to read x, the axis that most of these tests
// measure along.
class PlatformsTest : public NorixFixture {
  protected:
    // A floating platform whose left end travels along x from `from` to `to`, at height `y`.
    Game::MovingPlatformAir* AirPlatform(float from, float to, float y, float speed = 3, float wait = 0.5f) {
        engine::GameObject* go = Instance("world/MovingPlatformAir", {from, y, 0});
        auto* p = go->GetComponent<Game::MovingPlatformAir>();
        p->pointA->transform().SetPosition({from, y, 0});
        // The right-hand marker stands for the platform's right end, while the platform's position
        // is its left end, so LENGTH is added. With `to` = 7 the marker goes to x = 10 and the
        // platform turns at 7.
        p->pointB->transform().SetPosition({to + Game::MovingPlatformAir::LENGTH, y, 0});
        // Speed and wait are set before the caller runs a frame on this platform.
        p->speed = speed;
        p->waitTime = wait;
        return p;
    }
    static float X(const engine::Component* c) { return c->transform().position().x; }
};

// The range is centred on the start, so each turning point is half of movingDistance minus
// bodyLength away: (11 - 3) / 2 = 4, and (10 - 2) / 2 = 4. Equal lengths leave 0.
struct TurningCase {
    float bodyLength;
    float movingDistance;
    float right, left; // turning points' x from the start
};

} // namespace

TEST_F(PlatformsTest, AGroundPlatformStopsWithItsEndsAtTheEndsOfItsRange) {
    const TurningCase cases[] = {
        {3, 11, 4, -4},
        {3, 3, 0, 0}, // as long as its range: it stays put
        {2, 10, 4, -4},
    };
    for (const TurningCase& c : cases) {
        SCOPED_TRACE(c.movingDistance);
        engine::GameObject* go = Instance("world/MovingPlatform", {10, 2, 0});
        auto* p = go->GetComponent<Game::MovingPlatform>();
        // The body's x scale is its length, so it has to be set before SetPlatform and the first
        // frame for the turning points to come out right.
        p->body->transform().SetLocalScale({c.bodyLength, 0.5f, 2});
        p->SetPlatform(c.movingDistance, 6);
        Frames(1);
        EXPECT_EQ(p->targetPosA, Vector3(10 + c.right, 2, 0));
        EXPECT_EQ(p->targetPosB, Vector3(10 + c.left, 2, 0));
        EXPECT_FALSE(p->pointR);
        // It runs from end to end without a pause.
        float lowest = 10, highest = 10;
        for (int i = 0; i < 200; ++i) {
            Frames(1);
            lowest = std::min(lowest, X(p));
            highest = std::max(highest, X(p));
        }
        EXPECT_NEAR(highest, 10 + c.right, 1e-3f);
        EXPECT_NEAR(lowest, 10 + c.left, 1e-3f);
        // The next case is placed at the same spot, so this platform has to go first.
        engine::Destroy(go);
    }
}

TEST_F(PlatformsTest, AFloatingPlatformPausesAtEachEndAndTravelsSevenUnitsBetweenMarkersTenApart) {
    auto* p = AirPlatform(0, 7, 5, 7, 1);
    Frames(1);
    EXPECT_EQ(p->targetPosA, Vector3(0, 5, 0));
    EXPECT_EQ(p->targetPosB, Vector3(7, 5, 0));
    // Standing on its first end: a pause of one second, then one second of travel at 7 units a second.
    Frames(55);
    EXPECT_FLOAT_EQ(X(p), 0);
    Frames(70);
    EXPECT_FLOAT_EQ(X(p), 7);
    Frames(50);
    EXPECT_FLOAT_EQ(X(p), 7);
}

TEST_F(PlatformsTest, AVerticalPlatformTakesOnlyTheMarkersHeights) {
    engine::GameObject* go = Instance("world/MovingPlatformAir", {4, 1, 0});
    auto* p = go->GetComponent<Game::MovingPlatformAir>();
    p->isVertical = true;
    // The markers' x values of -3 and 9 must be ignored in favour of the platform's own 4. The
    // heights are taken whole, without subtracting LENGTH.
    p->pointA->transform().SetPosition({-3, 1, 0});
    p->pointB->transform().SetPosition({9, 6, 0});
    Frames(1);
    EXPECT_EQ(p->targetPosA, Vector3(4, 1, 0));
    EXPECT_EQ(p->targetPosB, Vector3(4, 6, 0));
}

TEST_F(PlatformsTest, ARiderIsCarriedWhileOnThePlatformAndLetGoWhenHeJumpsOff) {
    auto* p = AirPlatform(0, 10, 0, 3, 0.5f);
    Game::Norix* norix = SpawnNorix({1.5f, 0.6f, 0});
    ASSERT_TRUE(norix->movement->isGrounded);
    EXPECT_EQ(norix->transform().parent(), &p->transform());
    ASSERT_EQ(p->childObjects.size(), 1u); // his box and his foot sensor: one rider
    // Riding turns his body's interpolation off; the end of this test expects it back on once he
    // has left.
    EXPECT_EQ(norix->GetComponent<engine::Rigidbody>()->interpolation(),
              engine::RigidbodyInterpolation::None);

    float platformFrom = X(p), norixFrom = X(norix);
    Frames(90);
    // 90 frames are 1.5 seconds. At 3 units a second, more than 3 units means over a second of
    // travel, which leaves room for up to half a second of the starting wait.
    EXPECT_GT(X(p) - platformFrom, 3.0f);
    // Compares distances covered, not positions, since he stands away from the platform's left
    // end.
    EXPECT_NEAR(X(norix) - norixFrom, X(p) - platformFrom, 0.05f);

    norix->inputControl->Jump();
    FramesUntil([&] { return norix->transform().parent() == nullptr; }, 60);
    EXPECT_EQ(norix->transform().parent(), nullptr);
    EXPECT_TRUE(p->childObjects.empty());
    Frames(20); // his foot sensor is out too
    EXPECT_EQ(norix->GetComponent<engine::Rigidbody>()->interpolation(),
              engine::RigidbodyInterpolation::Interpolate);
}

TEST_F(PlatformsTest, ARiderDestroyedOnThePlatformLeavesItCarryingNothing) {
    auto* p = AirPlatform(0, 10, 0, 3, 0);
    Game::Norix* norix = SpawnNorix({1.5f, 0.6f, 0});
    ASSERT_EQ(norix->transform().parent(), &p->transform());
    engine::Destroy(&norix->gameObject());
    Frames(60);
    // The platform has moved on by now, so the new rider is placed relative to where it is. A
    // count of one then shows that the destroyed rider left no entry behind.
    Game::Norix* next = SpawnNorix({X(p) + 1.5f, 0.6f, 0});
    EXPECT_EQ(next->transform().parent(), &p->transform());
    EXPECT_EQ(p->childObjects.size(), 1u);
}

TEST_F(PlatformsTest, AStopVolumeHaltsAFloatingPlatformForGoodAndIgnoresEverythingElse) {
    auto* p = AirPlatform(0, 20, 0, 6, 0);
    Volume<Game::MovingPlatformAirStop>("Stop", {8, 0, 0}, {1, 1, 1});
    // A body without a floating platform passes through first and changes nothing.
    engine::GameObject* ball = rt->CreateObject("Ball");
    ball->transform().SetPosition({8, 3, 0});
    ball->AddComponent<engine::Rigidbody>();
    ball->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    Frames(200);
    // The volume's near side is at x = 7.5 and the platform's right end runs 3 units ahead of its
    // position, so contact comes at about 4.5. Without a stop, 200 frames at 6 units a second
    // would carry it far beyond 8.
    EXPECT_GT(X(p), 3.5f);
    EXPECT_LT(X(p), 8.0f);
    float halted = X(p);
    Frames(120);
    EXPECT_FLOAT_EQ(X(p), halted);
}

TEST_F(PlatformsTest, AOneTouchPlatformBreaksWhenNorixLeavesItNotWhileHeStandsOrBrushesIt) {
    Block(-10, 0, 0);
    engine::GameObject* go = Instance("world/OneTouchPlatform", {3, 2.5f, 0});
    auto* platform = go->GetComponent<Game::OneTouchPlatform>();
    // Sets the z that a broken platform is sent to, which the position check after the break
    // relies on.
    platform->SetRemoveDepth(-100);

    // Jumping up along its side: his foot sensor never touches it.
    Game::Norix* norix = SpawnNorix({1.5f, 0.5f, 0});
    norix->inputControl->Jump();
    Frames(60);
    EXPECT_FALSE(platform->isReadyToDestroy);
    EXPECT_FALSE(platform->IsHiding());

    // Onto it: ready, but whole while he stands there.
    engine::Destroy(&norix->gameObject());
    // Lets the first Norix go before the second one is spawned.
    Frames(1);
    norix = SpawnNorix({3, 3.5f, 0});
    EXPECT_TRUE(platform->isReadyToDestroy);
    Frames(60);
    EXPECT_FALSE(platform->IsHiding());
    EXPECT_EQ(CountNamed("OneTouchPlatformDestroy"), 0);

    norix->inputControl->Jump();
    FramesUntil([&] { return platform->IsHiding(); }, 60);
    EXPECT_TRUE(platform->IsHiding());
    // Breaking moves the object away at once and spawns the effect; it is deactivated only later,
    // by the time the 70 frames below have passed.
    EXPECT_EQ(go->transform().position(), Vector3(0, 0, -100));
    EXPECT_EQ(CountNamed("OneTouchPlatformDestroy"), 1);
    Frames(70);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(CountNamed("OneTouchPlatformDestroy"), 0);
}

TEST_F(PlatformsTest, ABrokenPlatformComesBackAfterAContinueFromBeforeItAndStaysBrokenFromAfterIt) {
    engine::GameObject* level = rt->CreateObject("Level");
    auto* save = level->AddComponent<Game::LevelSaveControl>();
    engine::GameObject* go = Instance("world/OneTouchPlatform", {3, 2.5f, 0});
    go->transform().SetParent(&level->transform());
    auto* platform = go->GetComponent<Game::OneTouchPlatform>();
    // Called once the platform is under the level, so that it is found. The count of one below
    // confirms that it was registered.
    save->LoadAllSaveableObjects();
    Frames(2);
    ASSERT_EQ(save->saveableObjects.size(), 1u);

    struct Step {
        bool brokenBeforeSavePoint;
        bool backAfterContinue;
    };
    // The order matters: the second step needs the platform that the first one got back. The other
    // way round it would stay broken, and the next Norix would have nothing to stand on.
    for (const Step& s : {Step{false, true}, Step{true, false}}) {
        SCOPED_TRACE(s.brokenBeforeSavePoint);
        Game::Norix* norix = SpawnNorix({3, 3.5f, 0});
        ASSERT_TRUE(platform->isReadyToDestroy);
        // At this point the platform is whole but already readied by Norix. After the continue it
        // must be whole and no longer ready.
        if (!s.brokenBeforeSavePoint)
            save->SaveLevel(*rt->CreateObject("Save")->AddComponent<Game::SavePoint>());
        norix->inputControl->Jump();
        FramesUntil([&] { return platform->IsHiding(); }, 60);
        ASSERT_TRUE(platform->IsHiding());
        if (s.brokenBeforeSavePoint)
            save->SaveLevel(*rt->CreateObject("Save")->AddComponent<Game::SavePoint>());
        // With Norix gone, nobody can land on the restored platform and ready it again before the
        // check.
        engine::Destroy(&norix->gameObject());
        Frames(40);
        bool done = false;
        // The load reports its end through the callback, which may come some frames later, so
        // frames are run until then, up to ten.
        save->LoadObjects([&](bool isDone) { done = isDone; });
        FramesUntil([&] { return done; }, 10);
        EXPECT_EQ(go->activeSelf(), s.backAfterContinue);
        EXPECT_EQ(!platform->IsHiding(), s.backAfterContinue);
        if (s.backAfterContinue) {
            EXPECT_EQ(go->transform().position(), Vector3(3, 2.5f, 0));
            EXPECT_FALSE(platform->isReadyToDestroy); // whole again: it takes a new stand to ready it
        }
    }
}

TEST_F(PlatformsTest, AnOnOffPlatformKeepsItsTimetableThroughAContinue) {
    engine::GameObject* level = rt->CreateObject("Level");
    auto* save = level->AddComponent<Game::LevelSaveControl>();
    engine::GameObject* go = Instance("world/OnOffPlatform", {0, 2, 0});
    go->transform().SetParent(&level->transform());
    auto* p = go->GetComponent<Game::OnOffPlatform>();
    p->onTime = 1;
    p->offTime = 2;
    p->delay = 0;
    // A hidden body is parked at another z, so z = 0 means present.
    auto present = [&] { return p->body->transform().position().z == 0; };
    // Present during seconds 0-1, 3-4, 6-7 ...; sampled mid-window.
    struct Sample {
        float at;
        bool present;
    };
    // The cycle is 3 seconds long with the first second present: 6.5 is 0.5 into its cycle, so
    // present, and 7.5 is 1.5 into it, so gone. Samples keep half a second away from each switch,
    // so a few frames of drift do no harm.
    const Sample samples[] = {{0.5f, true},  {1.5f, false}, {2.5f, false}, {3.5f, true},
                              {4.5f, false}, {6.5f, true},  {7.5f, false}};
    float now = 0;
    bool restored = false;
    for (const Sample& s : samples) {
        Frames(static_cast<int>((s.at - now) * 60));
        now = s.at;
        EXPECT_EQ(present(), s.present) << "at " << s.at;
        // First true at 4.5 seconds, while the body is gone. A cycle restarted there would be
        // present from 4.5 to 5.5 and again from 7.5, so the last two samples would both fail.
        if (now > 4 && !restored) {
            // A continue puts checkpoint objects back; the platform is none of them and cycles on.
            save->LoadObjects([](bool) {});
            restored = true;
        }
    }
}

TEST_F(PlatformsTest, SetPlatformRestartsTheCycleWithTheBodyPresentAndOnlyOneCycleRuns) {
    engine::GameObject* go = Instance("world/OnOffPlatform", {0, 2, 0});
    auto* p = go->GetComponent<Game::OnOffPlatform>();
    p->onTime = 0.5f;
    p->offTime = 0.5f;
    Frames(40); // gone now
    ASSERT_EQ(p->body->transform().position().z, -300);
    p->SetPlatform(1, 1, 0.5f);
    // No frame runs after the call, so SetPlatform itself must bring the body back.
    EXPECT_EQ(p->body->transform().position(), Vector3(0, 2, 0));
    EXPECT_TRUE(p->isGroundPlatform);
    Frames(80); // 0.5 s delay and most of the 1 s present
    EXPECT_EQ(p->body->transform().position().z, 0);
    // Makes 100 frames since the call, about 1.67 seconds, which is past the 1.5 seconds of delay
    // and presence.
    Frames(20);
    EXPECT_EQ(p->body->transform().position().z, -300);
}

TEST_F(PlatformsTest, CrossingPlatformsDoNotCarryEachOther) {
    auto* a = AirPlatform(0, 10, 0, 4, 0);
    auto* b = AirPlatform(10, 0, 0.5f, 4, 0);
    // Checked on each frame, because a platform picked up and dropped again while the two pass
    // would not show at the end.
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        ASSERT_EQ(a->transform().parent(), nullptr);
        ASSERT_EQ(b->transform().parent(), nullptr);
    }
    EXPECT_TRUE(a->childObjects.empty());
    EXPECT_TRUE(b->childObjects.empty());
}

TEST_F(PlatformsTest, AnOnOffPlatformFlickersInItsLastHalfSecondAndIsWholeOtherwise) {
    engine::GameObject* go = Instance("world/OnOffPlatform", {0, 2, 0});
    auto* p = go->GetComponent<Game::OnOffPlatform>();
    p->onTime = 2;
    p->offTime = 1;
    auto* slab = p->body->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_NE(slab, nullptr);
    int hiddenBefore = 0, hiddenWarning = 0, shownWarning = 0;
    // 200 frames are about 3.3 seconds: 2 present, 1 gone, then the start of the next presence.
    // The time windows below keep 0.05 seconds, or 3 frames, clear of each switch.
    for (int frame = 1; frame <= 200; ++frame) {
        Frames(1);
        float t = frame / 60.0f;
        bool present = p->body->transform().position().z == 0;
        if (t < 1.45f) hiddenBefore += !slab->enabled();
        if (t > 1.55f && t < 1.95f) {
            ASSERT_TRUE(present); // the flicker never moves it
            hiddenWarning += !slab->enabled();
            shownWarning += slab->enabled();
        }
        if (t > 3.05f && t < 3.4f) EXPECT_TRUE(slab->enabled()) << t; // back, whole
    }
    EXPECT_EQ(hiddenBefore, 0);
    // Both counts must be above zero: a slab that simply went dark, or never did, would leave one
    // of them at 0.
    EXPECT_GT(hiddenWarning, 0);
    EXPECT_GT(shownWarning, 0);
}
