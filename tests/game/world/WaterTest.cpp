/*
 * Puts bodies, Norix and platforms into pools of water and checks the motion and the layout that
 * result. A pool lists the bodies in its water in rbList, slows them with drag, pushes them up,
 * and drops them from the list when they leave or are destroyed; the tests run frames before they
 * read any of this. The tile tests set their fields before the first frame and then check the
 * measures worked out from them. The last test follows rising water through a delay, a save, a
 * stop and a restore.
 */
#include "tests/game/player/NorixFixture.h"

#include "game/level/LevelSaveControl.h"
#include "game/level/SavePoint.h"
#include "game/world/GroundWater.h"
#include "game/world/MovingPlatform.h"
#include "game/world/OneTouchPlatform.h"
#include "game/world/Water.h"
#include "game/world/WaterBig.h"

using namespace playertest;
using engine::Vector3;

namespace {

class WaterTest : public NorixFixture {
  protected:
    // A pool 10 wide and 4 deep, its bottom at y = -4.
    Game::Water* Pool(float upwardForce = 42) {
        engine::GameObject* go = Instance("world/Water", {0, -4, 0});
        auto* water = go->GetComponent<Game::Water>();
        water->SetWaterWidth(10, 4);
        water->SetUpwardForce(upwardForce);
        return water;
    }
    // A loose crate-sized body.
    engine::Rigidbody* Body(const Vector3& at) {
        engine::GameObject* go = rt->CreateObject("Float");
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        return rb;
    }
};

struct BuoyancyCase {
    float upwardForce;
    bool rises;
};

} // namespace

TEST_F(WaterTest, AnUpwardForceJustAboveGravityFloatsABodyUpSlowlyAndOneBelowSinksIt) {
    // The two forces lie on either side of the body's weight, so 42 leaves a small net push up and
    // 38 a small one down.
    const BuoyancyCase cases[] = {{42, true}, {38, false}};
    for (const BuoyancyCase& c : cases) {
        SCOPED_TRACE(c.upwardForce);
        Game::Water* water = Pool(c.upwardForce);
        engine::Rigidbody* rb = Body({0, -2, 0});
        Frames(2);
        ASSERT_EQ(water->rbList.size(), 1u);
        EXPECT_FLOAT_EQ(rb->drag(), 5);
        Frames(30); // the fall before it entered has died away
        float from = rb->transform().position().y;
        Frames(60);
        float moved = rb->transform().position().y - from;
        EXPECT_EQ(moved > 0, c.rises) << moved;
        // The drag keeps it slow: far below what the net force alone would give in a second.
        EXPECT_LT(std::abs(rb->velocity().y), 1.0f);
        // The pools of both cases stand in the same place, so one left behind would act on the
        // next body as well. The extra frame lets the destruction take effect.
        engine::Destroy(&water->gameObject());
        engine::Destroy(&rb->gameObject());
        Frames(1);
    }
}

TEST_F(WaterTest, NorixSwimsSlowerInWaterAndLeavesItWithNoDrag) {
    // The banks lie on both sides of the pool's span from x -5 to 5, and the third block is the
    // bed below it.
    Block(-20, -5, 0);
    Block(5, 20, 0);
    Block(-20, 20, -4, 2);
    Game::Water* water = Pool();
    Game::Norix* norix = SpawnNorix({0, -1, 0}, false);
    Frames(5);
    EXPECT_TRUE(norix->movement->isOnWater);
    EXPECT_FLOAT_EQ(norix->movement->moveSpeed, 5);
    auto* rb = norix->GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(rb->drag(), 5);
    // He floats up to the surface and bobs there with his head out.
    Frames(180);
    float y = norix->transform().position().y;
    EXPECT_GT(y, -1.2f);
    EXPECT_LT(y, 0.6f);
    // A jump from the water takes him out.
    norix->inputControl->Jump();
    // Stops in the first frame he is out, before he can fall back in and have his drag set again.
    FramesUntil([&] { return !norix->movement->isOnWater; }, 60);
    EXPECT_FALSE(norix->movement->isOnWater);
    EXPECT_FLOAT_EQ(norix->movement->moveSpeed, 7);
    EXPECT_FLOAT_EQ(rb->drag(), 0);
    EXPECT_TRUE(water->rbList.empty());
}

TEST_F(WaterTest, OnlyAFastEntrySplashes) {
    struct Case {
        float dropHeight;
        int splashes;
    };
    for (const Case& c : {Case{0.5f, 0}, Case{12, 1}}) {
        SCOPED_TRACE(c.dropHeight);
        Game::Water* water = Pool();
        engine::Rigidbody* rb = Body({0, c.dropHeight, 0});
        // Stops at the moment of entry, so that a splash is counted while it is still there.
        FramesUntil([&] { return !water->rbList.empty(); }, 120);
        EXPECT_EQ(CountNamed("WaterSplash"), c.splashes);
        if (c.splashes) {
            for (auto& o : rt->objects())
                if (o->name == "WaterSplash")
                    EXPECT_FLOAT_EQ(o->transform().position().y, 0); // at the surface
        }
        // Long enough for the splash to have gone by itself.
        Frames(200);
        EXPECT_EQ(CountNamed("WaterSplash"), 0);
        engine::Destroy(&water->gameObject());
        engine::Destroy(&rb->gameObject());
        Frames(1);
    }
}

TEST_F(WaterTest, ABodyDestroyedInTheWaterIsDroppedFromIt) {
    Game::Water* water = Pool();
    engine::Rigidbody* a = Body({-2, -2, 0});
    Body({2, -2, 0});
    Frames(2);
    ASSERT_EQ(water->rbList.size(), 2u);
    // The body goes without moving out of the water first, and the list must still lose it; the
    // second one stays, to show that only the destroyed body is dropped.
    engine::Destroy(&a->gameObject());
    Frames(3);
    EXPECT_EQ(water->rbList.size(), 1u);
}

TEST_F(WaterTest, APoolTileSizesItsWaterInTheMiddleOfThePool) {
    engine::GameObject* go = Instance("world/GroundWater", {20, 0, 0});
    auto* tile = go->GetComponent<Game::GroundWater>();
    tile->inLenght = 2;
    tile->centerLenght = 10;
    Frames(1);
    Game::Water* water = tile->water.get();
    // The middle is the tile's x 20 plus 2 before the pool plus half of 10, which is 27; the
    // bottom at -3 with a height of 3 brings the surface to 0.
    EXPECT_EQ(water->transform().position(), Vector3(27, -3, 0));
    EXPECT_FLOAT_EQ(water->Width(), 10);
    EXPECT_FLOAT_EQ(water->Height(), 3);
    auto* trigger = water->boxColliderWater.get();
    // The trigger ends 0.4 short of the surface: it is 2.6 high from the bottom, against 3 for
    // waterCube.
    EXPECT_EQ(trigger->size(), Vector3(10, 2.6f, 2));
    EXPECT_FLOAT_EQ(trigger->center().y + trigger->size().y / 2, 2.6f);
    EXPECT_EQ(water->waterCube->transform().localScale(), Vector3(10, 3, 2));
}

TEST_F(WaterTest, AMovingPlatformPoolShuttlesAPlatformAcrossTheWholePoolAtARandomSpeed) {
    // Repeated because the speed is random: each round makes a new tile and checks its speed
    // against the range 3 to 8.
    for (int load = 0; load < 5; ++load) {
        engine::GameObject* go = Instance("world/GroundWater", {0, 0, 0});
        auto* tile = go->GetComponent<Game::GroundWater>();
        tile->waterType = Game::WaterType::MOVING_PLATFORM;
        tile->isRandomSpeedForMovingPlatform = true;
        tile->inLenght = 3;
        tile->centerLenght = 12;
        Frames(2);
        Game::MovingPlatform* p = tile->CreatedMovingPlatform();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->transform().parent(), &go->transform());
        EXPECT_GE(p->speed, 3);
        EXPECT_LE(p->speed, 8);
        EXPECT_FLOAT_EQ(p->speed, tile->movingPlatformSpeed);
        // A 3-long platform over a 12-wide pool from x 3 to 15.
        EXPECT_EQ(p->targetPosA, Vector3(13.5f, 0, 0));
        // Each target is where the platform's middle goes, so both ends are drawn in by half its
        // length: 15 - 1.5 = 13.5 and 3 + 1.5 = 4.5.
        EXPECT_EQ(p->targetPosB, Vector3(4.5f, 0, 0));
        engine::Destroy(go);
        Frames(1);
    }
}

TEST_F(WaterTest, AOneTouchPoolGathersItsPlatformsUnderOneParent) {
    engine::GameObject* go = Instance("world/GroundWater", {0, 0, 0});
    auto* tile = go->GetComponent<Game::GroundWater>();
    tile->waterType = Game::WaterType::ONE_TOUCH_PLATFORM;
    for (float x : {4.0f, 8.0f})
        Instance("world/OneTouchPlatform", {x, -0.5f, 0})->transform().SetParent(&go->transform());
    Frames(1);
    ASSERT_TRUE(tile->oneTouchPlatformParent);
    EXPECT_EQ(tile->oneTouchPlatformParent->name, "One Touch Platform Parent");
    EXPECT_EQ(tile->oneTouchPlatformParent->transform().childCount(), 2);
    for (auto* p : go->GetComponentsInChildren<Game::OneTouchPlatform>())
        EXPECT_EQ(p->transform().parent(), &tile->oneTouchPlatformParent->transform());
}

TEST_F(WaterTest, BigWaterRisesAfterItsDelayStopsWhenToldAndAContinueMakesItBuoyantButStill) {
    engine::GameObject* level = rt->CreateObject("Level");
    auto* save = level->AddComponent<Game::LevelSaveControl>();
    engine::GameObject* go = Instance("world/WaterBig", {0, -10, 0});
    go->transform().SetParent(&level->transform());
    auto* big = go->GetComponent<Game::WaterBig>();
    big->isMove = true;
    big->riseSpeed = 2;
    big->delay = 1;
    // Comes after the water has been put under the level, so that it is already part of the level
    // being loaded.
    save->LoadAllSaveableObjects();
    Frames(1);
    EXPECT_FLOAT_EQ(big->water->upwardForce, 52);
    // The delay of 1 s is 60 frames, in which the water stays at -10; the 60 after it raise it by
    // 2 to -8.
    Frames(59);
    EXPECT_NEAR(go->transform().position().y, -10, 0.05f);
    Frames(60);
    EXPECT_NEAR(go->transform().position().y, -8, 0.1f);

    save->SaveLevel(*rt->CreateObject("Save")->AddComponent<Game::SavePoint>()); // dynamic: records -8
    Frames(60);
    Game::IChaser& chaser = *big;
    chaser.Stop();
    float stopped = go->transform().position().y;
    EXPECT_NEAR(stopped, -6, 0.1f);
    EXPECT_TRUE(big->water->IsDisable());
    Frames(60);
    EXPECT_FLOAT_EQ(go->transform().position().y, stopped);

    bool done = false;
    save->LoadObjects([&](bool isDone) { done = isDone; });
    FramesUntil([&] { return done; }, 10);
    EXPECT_NEAR(go->transform().position().y, -8, 0.1f);
    EXPECT_FALSE(big->water->IsDisable());
    float restored = go->transform().position().y;
    // Twice the delay of 1 s: a rise that began again would have gained about 2 by now.
    Frames(120);
    EXPECT_FLOAT_EQ(go->transform().position().y, restored);
}
