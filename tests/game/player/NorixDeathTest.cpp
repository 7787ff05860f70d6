#include "tests/game/player/NorixFixture.h"

#include "game/persistence/DefaultDataControl.h"
#include "game/traps/DeathTouch.h"

using namespace playertest;

namespace {
const char* const kDeathEffect = "Norix Death Effect";
}

TEST_F(NorixFixture, TwoHazardsInOneFrameKillOnce) {
    NorixPanelsRecorder* panels = AddPanels();
    Block(-5, 5, 0);
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    ASSERT_TRUE(norix->movement->isGrounded);
    engine::Ref<engine::GameObject> player = &norix->gameObject();
    // Both appear over the player at once: their entries arrive in the same physics step.
    Volume<Game::DeathTouch>("Blade A", {0, 0.5f, 0}, {2, 2, 2});
    Volume<Game::DeathTouch>("Blade B", {0.2f, 0.5f, 0}, {2, 2, 2});
    Frames(2);

    EXPECT_TRUE(norix->IsDeath);
    EXPECT_TRUE(norix->inputControl->IsDisableControl);
    EXPECT_EQ(panels->deathPanels, 1);
    EXPECT_EQ(panels->buttonsDeath, 1);
    EXPECT_EQ(panels->stopMessage, 1);
    EXPECT_EQ(CountNamed(kDeathEffect), 1);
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
    norix->Death();
    EXPECT_EQ(CountNamed(kDeathEffect), 1);
}

TEST_F(NorixFixture, RunningIntoAStakeRowKills) {
    NorixPanelsRecorder* panels = AddPanels();
    Block(-5, 10, 0);
    Instance("traps/Stakes", {4, 0, 0});
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    Send({engine::InputEvent::KeyDown(engine::Key::D)});
    FramesUntil([&] { return norix->IsDeath; }, 120);
    EXPECT_TRUE(norix->IsDeath);
    EXPECT_EQ(panels->deathPanels, 1);
}

namespace {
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
        settings->Control_Type = c.controlType;
        settings->SwipeSensitivity = 30;
        Game::Norix* norix = SpawnNorix({0, 0.5f, 0}, false);
        norix->SetSwipeControl();
        Frames(1);
        EXPECT_EQ(norix->swipeControl->enabled(), c.enabledAfterCreation);
        Frames(12);
        EXPECT_EQ(norix->swipeControl->enabled(), c.enabledLater);
        if (c.enabledLater) EXPECT_EQ(norix->swipeControl->SWIPE_SENSITIVITY, 30);
        engine::Destroy(&norix->gameObject());
        Frames(1);
    }
}
