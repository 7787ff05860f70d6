/*
 * Puts the player through death, swipe setup and reappearance in a running scene, and checks that
 * the effects of death happen once however often it is triggered. Traps or direct calls to Death
 * start it, and recorder components count what the panels and chasers are told. Waiting times are
 * given in frames of 1/60 s, so 12 frames are 0.2 s. The dead player's object is removed a little
 * later, so its pointer may be used only until then.
 */
#include "tests/game/player/NorixFixture.h"

#include "game/camera/CameraTracker.h"
#include "game/level/GameControl.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/traps/DeathTouch.h"

using namespace playertest;

namespace {
// Has to match the name of the object that dying creates, since the tests count effects by name.
const char* const kDeathEffect = "Norix Death Effect";
}

TEST_F(NorixFixture, TwoHazardsInOneFrameKillOnce) {
    NorixPanelsRecorder* panels = AddPanels();
    Block(-5, 5, 0);
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    ASSERT_TRUE(norix->movement->isGrounded);
    // A Ref turns false once its object is destroyed, while the plain norix pointer would dangle.
    engine::Ref<engine::GameObject> player = &norix->gameObject();
    // Both appear over the player at once: their entries arrive in the same physics step.
    Volume<Game::DeathTouch>("Blade A", {0, 0.5f, 0}, {2, 2, 2});
    // Shifted by 0.2 but 2 wide, so it spans -0.8 to 1.2 and still covers the player at 0 together
    // with Blade A.
    Volume<Game::DeathTouch>("Blade B", {0.2f, 0.5f, 0}, {2, 2, 2});
    Frames(2);

    EXPECT_TRUE(norix->IsDeath);
    EXPECT_TRUE(norix->inputControl->IsDisableControl);
    EXPECT_EQ(panels->deathPanels, 1);
    EXPECT_EQ(panels->buttonsDeath, 1);
    EXPECT_EQ(panels->stopMessage, 1);
    EXPECT_EQ(CountNamed(kDeathEffect), 1);
    // The dead player is first moved far out of the play plane, not removed, which is why norix
    // can still be read here.
    EXPECT_FLOAT_EQ(norix->transform().position().z, -100);

    // Gone 0.2 s after dying; its death effect stays a while longer.
    Frames(13);
    EXPECT_FALSE(player);
    EXPECT_EQ(CountNamed(kDeathEffect), 1);
}

TEST_F(NorixFixture, DeadPlayerIgnoresCommands) {
    Block(-5, 5, 0);
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    norix->Death();
    norix->inputControl->Jump();
    norix->inputControl->MoveRight();
    EXPECT_FALSE(norix->movement->isMove);
    EXPECT_EQ(Speed(norix).y, 0);
    // A second death changes nothing; the count of effects stays at one.
    norix->Death();
    EXPECT_EQ(CountNamed(kDeathEffect), 1);
}

TEST_F(NorixFixture, RunningIntoAStakeRowKills) {
    NorixPanelsRecorder* panels = AddPanels();
    Block(-5, 10, 0);
    Instance("traps/Stakes", {4, 0, 0});
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    // No key-up follows, so the player keeps running right. At about 7 units a second, the 120
    // frames are ample for the stakes at x = 4.
    Send({engine::InputEvent::KeyDown(engine::Key::D)});
    FramesUntil([&] { return norix->IsDeath; }, 120);
    // FramesUntil also returns when its limit is reached, so the death has to be checked again.
    EXPECT_TRUE(norix->IsDeath);
    EXPECT_EQ(panels->deathPanels, 1);
}

namespace {
// One control setting and whether swipe steering is on at two moments after SetSwipeControl.
struct SwipeSettingCase {
    Constants::ControlType controlType;
    bool enabledAfterCreation; // right after the level creator's call
    bool enabledLater;         // 0.2 s later
};
} // namespace

TEST_F(NorixFixture, SwipeSteeringFollowsTheControlSetting) {
    const SwipeSettingCase cases[] = {
        {Constants::ControlType::BUTTONS, false, false},
        {Constants::ControlType::SWIPE, false, true},
    };
    Block(-5, 5, 0);
    for (const auto& c : cases) {
        auto* settings = Tarn::DefaultDataControl::Instance();
        // The setting is changed before the player is spawned and SetSwipeControl is called.
        settings->Data().CONTROL_TYPE = c.controlType;
        settings->Data().SWIPE_SENSITIVITY = 30;
        Game::Norix* norix = SpawnNorix({0, 0.5f, 0}, false);
        norix->SetSwipeControl();
        Frames(1);
        EXPECT_EQ(norix->swipeControl->enabled(), c.enabledAfterCreation);
        // Thirteen frames in all, just over 0.2 s. Before that, steering is off even with SWIPE
        // chosen.
        Frames(12);
        EXPECT_EQ(norix->swipeControl->enabled(), c.enabledLater);
        if (c.enabledLater) {
            EXPECT_EQ(norix->swipeControl->SWIPE_SENSITIVITY, 30);
        }
        engine::Destroy(&norix->gameObject());
        // Lets the destruction finish before the next case spawns its player.
        Frames(1);
    }
}

namespace {
// A scene whose players are recreations after a continue; the level flow itself stays idle.
Game::GameControl* RecreatingScene(engine::Runtime& rt, Constants::Directions direction) {
    auto* control = rt.CreateObject("Game Control")->AddComponent<Game::GameControl>();
    control->SetEnabled(false);
    // Both tests call this before spawning, so the flag and the direction are in place when the
    // player starts.
    control->SetIsNorixRecreate(true);
    control->createDirection = direction;
    return control;
}
} // namespace

TEST_F(NorixFixture, ARecreatedPlayerGrowsInFacingTheScenesWayAndTakesTheCamera) {
    RecreatingScene(*rt, Constants::Directions::LEFT);
    Block(-5, 5, 0);
    Game::Norix* norix = SpawnNorix({0, 2, 0}, false);
    auto* body = norix->GetComponent<engine::Rigidbody>();
    Frames(1);
    EXPECT_EQ(norix->transform().localScale(), engine::Vector3(0, 0, 0));
    // Being kinematic keeps gravity off, so the player stays at y = 2 until it is full size.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(norix->movement->Direction, Constants::Directions::LEFT);
    EXPECT_EQ(CountNamed("Norix Create Effect"), 1);
    EXPECT_EQ(CameraControl::CameraTracker::Instance()->target.get(), &norix->transform());
    // 0.2 s at zero size, then about 0.35 s of growing; floating until full size.
    Frames(12);
    EXPECT_EQ(norix->transform().position().y, 2);
    FramesUntil([&] { return !body->isKinematic(); }, 60);
    EXPECT_EQ(norix->transform().localScale(), engine::Vector3(1, 1, 1));
    // 0.2 s of waiting plus 0.35 s of growing. The clock is not reset at the spawn, so frames run
    // before it would shift this value.
    EXPECT_NEAR(engine::Time::time, 0.55, 0.05);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
}

TEST_F(NorixFixture, DyingWhileAppearingEndsTheAppearanceWithTheObject) {
    RecreatingScene(*rt, Constants::Directions::RIGHT);
    NorixPanelsRecorder* panels = AddPanels();
    Block(-5, 5, 0);
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0}, false);
    engine::Ref<engine::GameObject> player = &norix->gameObject();
    // 0.25 s: past the wait at zero size, but well before the growing ends at about 0.55 s.
    Frames(15);
    norix->Death();
    // Longer than the 0.2 s between death and removal, so the object has to be gone although it
    // never finished growing.
    Frames(15);
    EXPECT_FALSE(player);
    EXPECT_EQ(panels->deathPanels, 1);
}

TEST_F(NorixFixture, DeathStopsEveryChaserAndHandedOverBossesResumeOnce) {
    Block(-5, 5, 0);
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    auto chaser = [&](const char* name) { return rt->CreateObject(name)->AddComponent<ChaserRecorder>(); };
    ChaserRecorder* followDeath = chaser("Follow Death");
    ChaserRecorder* darkMud = chaser("Follow Dark Mud");
    ChaserRecorder* water = chaser("Water Big");
    ChaserRecorder* bossA = chaser("Boss A");
    ChaserRecorder* bossB = chaser("Boss B");
    norix->SetFollowDeath(followDeath);
    norix->SetFollowDarkMud(darkMud);
    norix->SetWaterBig(water);
    // The null entry has to be skipped. Each real boss is resumed once by being handed over, with
    // no other call.
    norix->SetBosses({bossA, nullptr, bossB});
    EXPECT_EQ(bossA->resumes, 1);
    EXPECT_EQ(bossB->resumes, 1);

    // A destroyed chaser is skipped, not called.
    engine::Destroy(&darkMud->gameObject());
    // Completes the destruction before the deaths. darkMud dangles from here on and is left out of
    // the loop below.
    Frames(1);
    norix->Death();
    // Repeated so that a second round of stops would show as a count of 2.
    norix->Death();
    for (ChaserRecorder* stopped : {followDeath, water, bossA, bossB})
        EXPECT_EQ(stopped->stops, 1) << stopped->gameObject().name;
    // Counts can't be negative, so a sum of zero means neither was resumed; only the bosses are
    // resumed on handover.
    EXPECT_EQ(followDeath->resumes + water->resumes, 0);
}
