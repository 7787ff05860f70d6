/*
 * Drags the handles of the button layout editor with simulated fingers and checks both the handles
 * on screen and the layout written to storage. The setup first has the screen record its starting
 * positions and then shows it, so a stored layout exists before a test begins. Default and current
 * positions are kept apart: a drop changes only the current one, and a reset copies the default
 * back. The last test reads the result through the in-game buttons.
 */
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/SaveLoad.h"
#include "game/ui/ButtonDragDrop.h"
#include "game/ui/PanelButtonAdjust.h"
#include "game/ui/PanelButtons.h"
#include "tests/game/ui/HudFixture.h"

namespace uitest {
namespace {

using engine::InputEvent;
using engine::Vector2;

class ButtonAdjustTest : public HudFixture {
  protected:
    // SaveFirstPositions has to run before the handles are used, since it creates the stored
    // layout the tests read. The designer position is remembered here as the reference for later
    // offsets.
    void SetUp() override {
        HudFixture::SetUp();
        hud = Load("ui/ButtonAdjust");
        screen = hud->GetComponent<UIs::PanelButtonAdjust>();
        screen->SaveFirstPositions(); // what the settings panel does when it starts
        Find("Background")->SetActive(true);
        Frames(1);
        left = Find("Background/Left");
        designer = Layout(*left);
    }
    static Vector2 Layout(const engine::GameObject& handle) {
        return handle.GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    // Reads the saved data back instead of asking the screen, so a change that was shown but not
    // written is caught. It needs a layout to have been stored already.
    static Tarn::ButtonPosititonsData Stored() {
        return Tarn::SaveLoad::LoadData<Tarn::ButtonPosititonsData>(
                   Tarn::FileNames::BUTTON_POSITIONS_DATA_NAME)
            .value();
    }
    // Presses the handle, moves the finger by each offset in turn (one frame each), lifts it.
    void Drag(const engine::GameObject& handle, std::initializer_list<Vector2> offsets) {
        // Offsets add up: each is relative to the finger's previous position, not to the handle's
        // centre.
        Vector2 p = Centre(handle);
        Frame({InputEvent::FingerDown(0, p)});
        for (Vector2 d : offsets) {
            p += d;
            Frame({InputEvent::FingerMove(0, p)});
        }
        Frame({InputEvent::FingerUp(0, p)});
    }

    UIs::PanelButtonAdjust* screen = nullptr;
    engine::GameObject* left = nullptr;
    Vector2 designer;
};

TEST_F(ButtonAdjustTest, TheFirstStartRecordsTheDesignerLayoutAsDefaultAndCurrent) {
    Tarn::ButtonPosititonsData layout = Stored();
    EXPECT_EQ(layout.LEFT_DEFAULT, Tarn::SV2(designer.x, designer.y, true));
    EXPECT_EQ(layout.LEFT_CURRENT, layout.LEFT_DEFAULT);
    Vector2 jump = Layout(*Find("Background/Jump"));
    EXPECT_EQ(layout.JUMP_CURRENT, Tarn::SV2(jump.x, jump.y, true));
}

TEST_F(ButtonAdjustTest, ADropStoresTheCurrentPlaceOnlyAndResetReturnsToTheDesignerLayout) {
    // Past the drag threshold the handle follows the finger pixel for pixel.
    Drag(*left, {{30, 0}, {100, 40}});
    // The finger travelled 130 to the right in total, but the handle only 100, because the first
    // step of 30 was spent on passing the drag threshold.
    EXPECT_EQ(Layout(*left), designer + Vector2(100, 40));
    Tarn::ButtonPosititonsData layout = Stored();
    EXPECT_EQ(layout.LEFT_CURRENT, Tarn::SV2(designer.x + 100, designer.y + 40, true));
    EXPECT_EQ(layout.LEFT_DEFAULT, Tarn::SV2(designer.x, designer.y, true));

    // A later start of the settings shows the user's layout on the handles.
    left->GetComponent<engine::RectTransform>()->anchoredPosition = designer;
    // The handle was put back by hand, so recording positions afresh here would lose the drop. The
    // stored current layout has to win over what the handle shows.
    screen->SaveFirstPositions();
    EXPECT_EQ(Layout(*left), designer + Vector2(100, 40));

    Tap(*Find("Background/Reset"));
    EXPECT_EQ(Layout(*left), designer);
    EXPECT_EQ(Stored().LEFT_CURRENT, Tarn::SV2(designer.x, designer.y, true));
    Tap(*Find("Background/Done"));
    EXPECT_FALSE(Find("Background")->activeSelf());
}

TEST_F(ButtonAdjustTest, AHandleStopsAtTheScreenEdgeAndDoesNotJumpWhenTheFingerComesBack) {
    // The first step passes the threshold, the second is refused at the edge, and the third
    // applies from the resting place. The result is +60, where adding up the refused step as well
    // would give -40.
    Drag(*left, {{-30, 0}, {-100, 0}, {60, 0}});
    // The step off the left edge was not taken; the step back moved it from where it stayed.
    EXPECT_EQ(Layout(*left), designer + Vector2(60, 0));
    EXPECT_TRUE(
        UIs::ButtonDragDrop::IsRectTransformInsideSreen(*left->GetComponent<engine::RectTransform>()));
}

TEST_F(ButtonAdjustTest, TheGameSceneButtonsTakeTheStoredLayoutAtTheNextShowing) {
    Drag(*Find("Background/Jump"), {{0, 30}, {-250, 120}});
    Vector2 moved = Layout(*Find("Background/Jump"));
    engine::GameObject* game = Load("ui/HUD");
    auto* buttons = UIs::PanelButtons::Instance();
    ASSERT_NE(buttons, nullptr);
    // The game's buttons are a separate hierarchy with their own positions, and showing the panel
    // is what makes them take the stored layout.
    buttons->ShowPanelButtons(true);
    EXPECT_EQ(Layout(game->transform().Find("Buttons/Jump")->gameObject()), moved);
}

} // namespace
} // namespace uitest
