#include "game/ui/PanelButtons.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/SaveLoad.h"
#include "tests/game/ui/HudFixture.h"

namespace uitest {
namespace {

class PanelButtonsTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ShowHUD();
        runner = MakeRunner();
        Frames(1); // the runner's input takes over the buttons
        left = Find("Buttons/Left");
        right = Find("Buttons/Right");
        jump = Find("Buttons/Jump");
    }
    float RunSpeed() const { return runner.body->velocity().x; }
    float RiseSpeed() const { return runner.body->velocity().y; }

    Runner runner;
    engine::GameObject *left = nullptr, *right = nullptr, *jump = nullptr;
};

TEST_F(PanelButtonsTest, AHeldDirectionRunsAndReleasingEitherDirectionStops) {
    Press(*right, 0);
    Frames(5);
    EXPECT_FLOAT_EQ(RunSpeed(), 7);
    // The directions are exclusive: pressing left while right is held turns at once.
    Press(*left, 1);
    Frames(2);
    EXPECT_FLOAT_EQ(RunSpeed(), -7);
    // Letting go of left stops the player although right is still held, and it stays stopped.
    Release(*left, 1);
    Frames(5);
    EXPECT_FLOAT_EQ(RunSpeed(), 0);
    EXPECT_FALSE(runner.movement->isMove);
    Release(*right, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PanelButtonsTest, JumpIsOncePerPressAndItsReleaseSendsNothing) {
    Press(*jump);
    EXPECT_FLOAT_EQ(RiseSpeed(), 16);
    runner.body->SetVelocity({0, 0, 0});
    Frames(20); // holding does not jump again
    EXPECT_FLOAT_EQ(RiseSpeed(), 0);
    Press(*right, 1);
    Release(*jump);
    Frames(3); // the jump button's release does not stop the run
    EXPECT_FLOAT_EQ(RunSpeed(), 7);
    Release(*right, 1);
    Press(*jump);
    EXPECT_FLOAT_EQ(RiseSpeed(), 16);
}

TEST_F(PanelButtonsTest, PressesFromTheDeathUntilTheNextPlayerAreIgnored) {
    Press(*right, 0);
    Frames(2);
    hud->GetComponent<UIs::PanelHUD>()->ButtonsDeath();
    runner.input->SetDisableControl(true); // what the death does to the dead player
    // Pressing and releasing on the dead player's buttons changes nothing.
    Tap(*jump, 1);
    Tap(*left, 2);
    auto* panel = UIs::PanelButtons::Instance();
    EXPECT_FALSE(panel->isMoveLeft || panel->isMoveRight);

    // The next player takes over; the button held through the death does not make it run.
    Runner next = MakeRunner();
    Frames(1);
    EXPECT_EQ(panel->IC.get(), next.input);
    EXPECT_FALSE(panel->IsDeath);
    Frames(3);
    EXPECT_FLOAT_EQ(next.body->velocity().x, 0);
    Release(*right, 0);
    Press(*left, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(next.body->velocity().x, -7);
    EXPECT_FLOAT_EQ(runner.body->velocity().x, 0);
}

struct VisibilityCase {
    Constants::ControlType control;
    bool isHideButtons;
    bool visible;
};

TEST_F(PanelButtonsTest, ButtonsShowOnlyForButtonControlInLevelsThatKeepThem) {
    const VisibilityCase cases[] = {{Constants::ControlType::BUTTONS, false, true},
                                    {Constants::ControlType::BUTTONS, true, false},
                                    {Constants::ControlType::SWIPE, false, false}};
    auto* panel = UIs::PanelButtons::Instance();
    for (const VisibilityCase& c : cases) {
        Settings().Data().CONTROL_TYPE = c.control;
        panel->SetButtonsVisibility(c.isHideButtons);
        for (engine::GameObject* button : {left, right, jump})
            EXPECT_EQ(button->activeSelf(), c.visible) << button->name;
        // The panel itself still slides in and out.
        panel->ShowPanelButtons(false);
        Frames(20);
        EXPECT_LT(Find("Buttons")->transform().localPosition().y, -500);
        panel->ShowPanelButtons(true);
        Frames(30);
        EXPECT_FLOAT_EQ(Find("Buttons")->transform().localPosition().y, 0);
    }
}

TEST_F(PanelButtonsTest, ShowingTheHudPlacesTheButtonsWhereTheUserLeftThem) {
    auto* rect = left->GetComponent<engine::RectTransform>();
    const engine::Vector2 designer = rect->anchoredPosition;
    // No layout recorded yet: the designer's place stays.
    hud->GetComponent<UIs::PanelHUD>()->ShowPanelButtons(true);
    EXPECT_EQ(rect->anchoredPosition, designer);

    Tarn::ButtonPosititonsData layout;
    layout.LEFT_DEFAULT = layout.LEFT_CURRENT = {designer.x, designer.y, true};
    layout.LEFT_CURRENT.x = 400;
    layout.LEFT_CURRENT.y = 300;
    Tarn::SaveLoad::SaveData(layout, Tarn::FileNames::BUTTON_POSITIONS_DATA_NAME);
    hud->GetComponent<UIs::PanelHUD>()->ShowPanelButtons(true); // re-read at every showing
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(400, 300));
}

} // namespace
} // namespace uitest
