/*
 * Checks the mud in three forms: the plain bed with its collider and emitters, the ground tile
 * that sizes a bed and sets up platforms over it, and the rising sheet that trails the camera and
 * kills on contact. Tile and sheet tests fill in an instance's fields right after creating it and
 * then run frames, so the values are there when it starts. Sheet also puts the rising mud under a
 * level with a save control, which Continue relies on. Tests that loop in one world destroy their
 * objects and run a frame before the next case.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/LevelSaveControl.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/world/DarkMud.h"
#include "game/world/FollowDarkMud.h"
#include "game/world/GroundDarkMud.h"
#include "game/world/MovingPlatform.h"
#include "game/world/OnOffPlatform.h"
#include "game/world/OneTouchPlatform.h"

using namespace playertest;
using engine::Vector3;

namespace {

class DarkMudTest : public NorixFixture {
  protected:
    // Finds an emitter by the name of its child object. A missing child is recorded with EXPECT,
    // since ASSERT cannot be used in a function that returns a value, and null is returned.
    engine::ParticleSystem* Emitter(engine::GameObject& mud, const std::string& name) {
        engine::Transform* t = mud.transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    }

    // Only x varies between tests, as the sheet follows the camera sideways.
    engine::Camera* MainCamera(float x) {
        engine::GameObject* go = rt->CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition({x, 0, -10});
        return go->AddComponent<engine::Camera>();
    }

    // A rising mud sheet under a level that records checkpoints.
    Game::FollowDarkMud* Sheet(const Vector3& at, float speed, float delay) {
        engine::GameObject* level = rt->CreateObject("Level");
        save = level->AddComponent<Game::LevelSaveControl>();
        engine::GameObject* go = Instance("world/FollowDarkMud", at);
        // Has to happen before the gathering below, which is done through the level's save
        // control.
        go->transform().SetParent(&level->transform());
        auto* mud = go->GetComponent<Game::FollowDarkMud>();
        mud->speed = speed;
        mud->delay = delay;
        mud->isDynamic = false;
        // Comes last, once position, speed and delay are set. It takes the snapshot that a later
        // Continue goes back to.
        save->LoadAllSaveableObjects();
        return mud;
    }

    void Continue() {
        // Set by the callback, possibly some frames after the call. The wait gives up after 10
        // frames without failing, so the caller's own checks have to show an unfinished load.
        bool done = false;
        save->LoadObjects([&](bool isDone) { done = isDone; });
        FramesUntil([&] { return done; }, 10);
    }

    // Belongs to the level made by the latest Sheet call and goes away with it. Continue must not
    // be called before Sheet.
    Game::LevelSaveControl* save = nullptr;
};

} // namespace

TEST_F(DarkMudTest, ResizingTheMudWidensItsColliderVolumeAndEmittersButNotTheAuthoredOne) {
    for (float width : {1.0f, 4.0f, 7.5f}) {
        SCOPED_TRACE(width);
        engine::GameObject* go = Instance("world/DarkMud", {0, 0, 0});
        auto* mud = go->GetComponent<Game::DarkMud>();
        engine::ParticleSystem* authored = Emitter(*go, "Mud Parts");
        // Copied before the resize, so the later comparison is with the values the prefab came
        // with.
        const Vector3 authoredScale = authored->shape.scale;
        const float authoredRate = authored->emissionRate;
        // An emitter switched off by a designer is left as it is.
        engine::GameObject* off = rt->CreateObject("Spare Fumes", &go->transform());
        auto* spare = off->AddComponent<engine::ParticleSystem>();
        spare->emissionRate = 1;
        off->SetActive(false);

        // Called without running a frame: collider, fumes and volume must all have the new width
        // when it returns.
        mud->SetMudWidth(width);
        EXPECT_EQ(go->GetComponent<engine::BoxCollider>()->size(), Vector3(width, 1, 1));
        engine::ParticleSystem* fumes = Emitter(*go, "Mud Fumes");
        EXPECT_EQ(fumes->shape.scale, Vector3(width, 5, 1));
        // Three particles per unit of width keep the fumes equally dense: 3 at width 1, 12 at
        // width 4 and 22.5 at width 7.5.
        EXPECT_FLOAT_EQ(fumes->emissionRate, width * 3);
        EXPECT_EQ(authored->shape.scale, authoredScale);
        EXPECT_FLOAT_EQ(authored->emissionRate, authoredRate);
        EXPECT_FLOAT_EQ(spare->emissionRate, 1);
        EXPECT_FLOAT_EQ(mud->mudVolume->transform().localScale().x, width);
        // The frame after this lets the old bed go before the next width is tried.
        engine::Destroy(go);
        Frames(1);
    }
}

TEST_F(DarkMudTest, TheMudSoundsOnlyWhenSoundIsOn) {
    for (bool isSoundOn : {true, false}) {
        SCOPED_TRACE(isSoundOn);
        // Written before the mud is created, so the choice is in place when the mud starts.
        // Looping is expected in both cases; only playing depends on the setting.
        Tarn::DefaultDataControl::Instance()->Data().IS_SOUND_ON = isSoundOn;
        engine::GameObject* go = Instance("world/DarkMud", {0, 0, 0});
        Frames(1);
        auto* source = go->GetComponent<engine::AudioSource>();
        EXPECT_EQ(source->isPlaying(), isSoundOn);
        EXPECT_TRUE(source->loop);
        engine::Destroy(go);
        Frames(1);
    }
}

TEST_F(DarkMudTest, AMudTileSizesItsMudAndSetsUpThePlatformsOfItsType) {
    struct Case {
        Game::DarkMudType type;
        int inLenght, centerLenght;
    };
    // In and centre lengths differ from case to case, so a tile that mixed the two up would put
    // its mud in the wrong place.
    const Case cases[] = {
        {Game::DarkMudType::NONE, 2, 2},
        {Game::DarkMudType::ONE_TOUCH_PLATFORM, 3, 4},
        {Game::DarkMudType::MOVING_PLATFORM, 2, 9},
        {Game::DarkMudType::ON_OFF_PLATFORM, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::GameObject* go = Instance("world/GroundDarkMud", {20, 0, 0});
        auto* tile = go->GetComponent<Game::GroundDarkMud>();
        tile->darkMudType = c.type;
        tile->inLenght = c.inLenght;
        tile->centerLenght = c.centerLenght;
        // Entry i of each of these three lists belongs to on-off platform i. The second one gets 2
        // s on, 3 s off and a delay of 1 s.
        tile->onDuration = {0.5f, 2};
        tile->offDuration = {1.5f, 3};
        tile->delays = {0.25f, 1};
        // Every tile carries two of each platform kind; only its type's are set up.
        for (float x : {1.0f, 3.0f}) {
            Instance("world/OneTouchPlatform", {20 + x, 0, 0})->transform().SetParent(&go->transform());
            Instance("world/OnOffPlatform", {20 + x, 0, 0})->transform().SetParent(&go->transform());
        }
        // The tile sets itself up in this frame, so its fields and child platforms have to be in
        // place by now.
        Frames(1);

        Game::DarkMud* mud = tile->darkMud.get();
        // The mud's centre is the tile's x plus the in length plus half the centre length. For
        // lengths 2 and 9 that is 20 + 2 + 4.5 = 26.5. It lies 1 below the tile.
        EXPECT_EQ(mud->transform().position(), Vector3(20 + c.inLenght + c.centerLenght * 0.5f, -1, 0));
        EXPECT_FLOAT_EQ(mud->mudWidth, static_cast<float>(c.centerLenght));

        // The parent object is made for this type alone, and the two one-touch platforms are then
        // moved under it.
        EXPECT_EQ(static_cast<bool>(tile->oneTouchPlatformParent),
                  c.type == Game::DarkMudType::ONE_TOUCH_PLATFORM);
        if (tile->oneTouchPlatformParent) {
            EXPECT_EQ(tile->oneTouchPlatformParent->name, "One Touch Platform Parent");
            EXPECT_EQ(tile->oneTouchPlatformParent->transform().childCount(), 2);
        }

        // The test places no moving platform itself. The tile creates one for its own type, and it
        // travels exactly the width of the mud, 9 in that case.
        Game::MovingPlatform* moving = tile->CreatedMovingPlatform();
        EXPECT_EQ(moving != nullptr, c.type == Game::DarkMudType::MOVING_PLATFORM);
        if (moving) {
            EXPECT_EQ(moving->transform().parent(), &go->transform());
            EXPECT_FLOAT_EQ(moving->movingDistance, static_cast<float>(c.centerLenght));
            EXPECT_FLOAT_EQ(moving->speed, 3);
        }

        std::vector<Game::OnOffPlatform*> onOff = go->GetComponentsInChildren<Game::OnOffPlatform>();
        // Both on-off platforms are under the tile whatever its type. The count is asserted
        // because the loop below uses the index to read the timetables.
        ASSERT_EQ(onOff.size(), 2u);
        bool isDriven = c.type == Game::DarkMudType::ON_OFF_PLATFORM;
        for (size_t i = 0; i < onOff.size(); ++i) {
            EXPECT_EQ(onOff[i]->isGroundPlatform, isDriven);
            // Platforms of a tile of another type are left alone, so there is no timing to
            // compare.
            if (!isDriven) continue;
            EXPECT_FLOAT_EQ(onOff[i]->onTime, tile->onDuration[i]);
            EXPECT_FLOAT_EQ(onOff[i]->offTime, tile->offDuration[i]);
            EXPECT_FLOAT_EQ(onOff[i]->delay, tile->delays[i]);
        }
        engine::Destroy(go);
        Frames(1);
    }
}

TEST_F(DarkMudTest, OnOffPlatformsBeyondTheTimetablesKeepTheirOwnTimingAndAreReported) {
    engine::GameObject* go = Instance("world/GroundDarkMud", {0, 0, 0});
    auto* tile = go->GetComponent<Game::GroundDarkMud>();
    tile->darkMudType = Game::DarkMudType::ON_OFF_PLATFORM;
    // Two on times but a single delay, so only the first platform has a complete timetable.
    tile->onDuration = {2, 2};
    tile->delays = {0.5f};
    for (float x : {1.0f, 3.0f})
        Instance("world/OnOffPlatform", {x, 0, 0})->transform().SetParent(&go->transform());
    Frames(1);
    std::vector<Game::OnOffPlatform*> onOff = go->GetComponentsInChildren<Game::OnOffPlatform>();
    EXPECT_TRUE(onOff[0]->isGroundPlatform);
    EXPECT_FLOAT_EQ(onOff[0]->delay, 0.5f);
    // The second platform is not taken over by the tile, even though an on time of 2 was there for
    // it. Its 1.5 shows that nothing was applied by halves.
    EXPECT_FALSE(onOff[1]->isGroundPlatform);
    EXPECT_FLOAT_EQ(onOff[1]->onTime, 1.5f); // as the template has it
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("timetables for 1"), std::string::npos) << errors[0];
    errors.clear();
}

TEST_F(DarkMudTest, NorixFallingIntoTheMudDies) {
    engine::GameObject* go = Instance("world/GroundDarkMud", {-3, 0, 0});
    go->GetComponent<Game::GroundDarkMud>()->centerLenght = 4;
    // This block and the next leave x from -3 to 5 open, so neither of them can catch Norix as he
    // falls at x = 0.
    Block(-20, -3, 0);
    Block(5, 20, 0);
    Frames(1);
    // Over the template's bed, which lies between x = -1 and 1 here.
    Game::Norix* norix = SpawnNorix({0, 2, 0}, false);
    FramesUntil([&] { return norix->IsDeath; }, 120);
    EXPECT_TRUE(norix->IsDeath);
}

// The deadly volume lies below the pit's rim: standing level with the rim, on its edge or on a ferry
// flush with it, is safe.
TEST_F(DarkMudTest, NorixLevelWithTheRimLives) {
    struct Case {
        const char* name;
        Game::DarkMudType type;
        float x; // where Norix is dropped: the rim's edge overhanging the mud, or the ferry's middle
        bool isCarried;
    };
    const Case cases[] = {
        {"overhanging the rim", Game::DarkMudType::NONE, -1.3f, false},
        {"riding the ferry", Game::DarkMudType::MOVING_PLATFORM, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = Instance("world/GroundDarkMud", {-3, 0, 0});
        auto* tile = go->GetComponent<Game::GroundDarkMud>();
        // The ferry exists only with the moving platform type. In the other case he has just the
        // rim to stand on.
        tile->darkMudType = c.type;
        tile->centerLenght = 6; // the mud spans x from -1 to 5
        // The rims on both sides are at height 0 and the pit floor between them at -1. The blocks
        // are kept in an array so that they can be removed after the case.
        engine::GameObject* ground[] = {Block(-20, -1, 0), Block(-1, 5, -1), Block(5, 20, 0)};
        Frames(1);
        Game::Norix* norix = SpawnNorix({c.x, 1, 0}, false);
        float farthest = 0; // from where he was dropped
        for (int i = 0; i < 180; ++i) {
            Frames(1);
            // The largest distance is kept because the ferry comes and goes, and could be back
            // near the start when the 180 frames end.
            farthest = std::max(farthest, std::abs(norix->transform().position().x - c.x));
        }
        EXPECT_FALSE(norix->IsDeath);
        // 0.5 is his height when standing on ground at 0. Had he dropped to the pit floor, it
        // would be about -0.5.
        EXPECT_NEAR(norix->transform().position().y, 0.5f, 0.05f);
        // Without this the ferry case could pass with him standing still. In the rim case it makes
        // sure that he stayed at the edge.
        EXPECT_EQ(farthest > 1, c.isCarried);
        // Both cases share one world, so Norix, tile and blocks are all removed before the next
        // one is built.
        engine::Destroy(&norix->gameObject());
        engine::Destroy(go);
        for (engine::GameObject* g : ground)
            engine::Destroy(g);
        Frames(1);
    }
}

TEST_F(DarkMudTest, TheSheetRisesOnlyAfterItsDelay) {
    struct Case {
        float speed, delay;
    };
    for (const Case& c : {Case{2, 1}, Case{3.5f, 0.5f}}) {
        SCOPED_TRACE(c.delay);
        Game::FollowDarkMud* mud = Sheet({0, -20, 0}, c.speed, c.delay);
        // The delay in frames: 60 for 1 s and 30 for half a second. The sheet is checked two
        // frames before the end, so a start that is a frame early or late does not matter.
        int waiting = static_cast<int>(c.delay * 60);
        Frames(waiting - 2);
        EXPECT_FALSE(mud->IsRising());
        EXPECT_FLOAT_EQ(mud->transform().position().y, -20);
        // The two frames left of the delay and then one second of climbing, which raises the sheet
        // by its speed: from -20 to -18 at speed 2 and to -16.5 at speed 3.5. The tolerance is 5%
        // of that climb.
        Frames(2 + 60);
        EXPECT_TRUE(mud->IsRising());
        EXPECT_NEAR(mud->transform().position().y, -20 + c.speed, c.speed * 0.05f);
        // The sheet stays 5 below the climbing object.
        EXPECT_NEAR(mud->darkMud->transform().position().y, mud->transform().position().y - 5, 1e-4f);
        // Destroying the level takes the sheet under it along, so the next case starts without
        // either.
        engine::Destroy(&mud->transform().parent()->gameObject());
        Frames(1);
    }
}

TEST_F(DarkMudTest, TheSheetTrailsTheCameraSidewaysAndItsDeadlyVolumeGoesWithIt) {
    engine::Camera* cam = MainCamera(10);
    Game::FollowDarkMud* mud = Sheet({0, -20, 0}, 2, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(mud->darkMud->transform().position().x, 10); // starts right under the camera
    // The jump opens a gap of 30. At 60 frames a second the next frame closes a sixtieth of it,
    // 0.5, which puts the sheet at 10.5.
    cam->transform().SetPosition({40, 0, -10});
    Frames(1);
    float first = mud->darkMud->transform().position().x;
    // One frame closes a frame time's fraction of the gap, never the whole gap.
    EXPECT_NEAR(first, 10 + 30 * kFrame, 1e-3f);
    Frames(60);
    float later = mud->darkMud->transform().position().x;
    // After 61 frames about 64% of the gap is closed, which puts the sheet near 29, so the bounds
    // leave plenty of room on both sides.
    EXPECT_GT(later, 20);
    EXPECT_LT(later, 40);
    // Each step takes a fraction of what is left, so the sheet only draws nearer. By now the gap
    // is far below the 0.01 allowed.
    Frames(600);
    EXPECT_NEAR(mud->darkMud->transform().position().x, 40, 0.01f);
    auto* box = mud->GetComponent<engine::BoxCollider>();
    // The object itself stays at x = 0 and the collider's centre is shifted instead, so the local
    // 40 is also the world position. The -5 matches the sheet's offset below the object.
    EXPECT_NEAR(box->center().x, 40, 0.01f);
    EXPECT_FLOAT_EQ(box->center().y, -5);
}

TEST_F(DarkMudTest, WhatTheSheetTouchesDiesAndTheSheetHalts) {
    MainCamera(30);
    Game::FollowDarkMud* mud = Sheet({0, -20, 0}, 4, 0);
    // Something that can die, standing off the sheet's origin but under the camera.
    auto* victim = Volume<DeathCounter>("Victim", {30, -16, 0}, {1, 1, 1});
    auto* rb = victim->gameObject().AddComponent<engine::Rigidbody>();
    // A kinematic body is not pulled down by gravity, so the victim waits at -16 until the mud
    // comes up to it.
    rb->SetKinematic(true);
    FramesUntil([&] { return victim->deaths > 0; }, 300);
    // Counted exactly, so a second hit while the two still touch would fail.
    EXPECT_EQ(victim->deaths, 1);
    EXPECT_FALSE(mud->IsRising());
    Vector3 halted = mud->transform().position();
    Vector3 sheet = mud->darkMud->transform().position();
    Frames(120);
    // Both are compared after two more seconds: the climbing object must not rise and the sheet
    // must not drift sideways.
    EXPECT_EQ(mud->transform().position(), halted);
    EXPECT_EQ(mud->darkMud->transform().position(), sheet);
}

TEST_F(DarkMudTest, NorixDeathStopsTheSheetAndAContinueWaitsItsDelayAgain) {
    MainCamera(0);
    Block(-20, 20, 0);
    Game::FollowDarkMud* mud = Sheet({0, -30, 0}, 2, 1);
    Game::Norix* norix = SpawnNorix({0, 1, 0});
    // This link is how Norix's death reaches the sheet. It must be set before he dies.
    norix->SetFollowDarkMud(mud);
    // Two seconds, of which the first is the delay and the second is spent climbing.
    Frames(120);
    ASSERT_TRUE(mud->IsRising());
    norix->Death();
    // Checked without a frame in between: the death has to stop the climb right away.
    EXPECT_FALSE(mud->IsRising());
    float stopped = mud->transform().position().y;
    EXPECT_GT(stopped, -30);
    Frames(60);
    EXPECT_FLOAT_EQ(mud->transform().position().y, stopped);

    Continue();
    EXPECT_FLOAT_EQ(mud->transform().position().y, -30); // the level start's snapshot
    // 50 frames are fewer than the 60 of the delay, so the sheet must still wait at its start
    // height. The next 70 take it past the delay.
    Frames(50);
    EXPECT_FALSE(mud->IsRising());
    EXPECT_FLOAT_EQ(mud->transform().position().y, -30);
    Frames(70);
    EXPECT_TRUE(mud->IsRising());
    EXPECT_GT(mud->transform().position().y, -30);
    // A second resume replaces the routines rather than adding a second climb.
    Game::IChaser& chaser = *mud;
    // Called twice in a row through the chaser interface, so that a leftover first routine would
    // show in the speed below.
    chaser.Resume();
    chaser.Resume();
    // The first 60 frames cover the renewed delay and the other 60 bring the sheet well into its
    // climb before the height is taken.
    Frames(60 + 60);
    float y0 = mud->transform().position().y;
    Frames(30);
    // Half a second at speed 2 is 1 unit. Two routines climbing side by side would give 2.
    EXPECT_NEAR(mud->transform().position().y - y0, 1, 0.05f);
}
