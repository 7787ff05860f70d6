/*
 * Drives the menu, the pause panel and the message line through taps and direct calls, and checks
 * what the player would see along with what is stored. Each fixture loads the real canvas on top
 * of HudFixture, and settings or progress that a panel reads at its start are written before that
 * canvas is loaded. Scene changes are read from the active scene index, which stays at -1 until
 * one is asked for. Waits are counted in frames of 1/60 s, so the expected times follow from the
 * frame counts.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraTracker.h"
#include "game/camera/CameraZoom.h"
#include "game/core/IMenuScreen.h"
#include "game/core/Scenes.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/SaveLoad.h"
#include "game/ui/PanelMenuHome.h"
#include "game/ui/PanelMessage.h"
#include "game/ui/PanelPause.h"
#include "game/ui/PanelUp.h"
#include "tests/game/ui/HudFixture.h"

namespace uitest {
namespace {

using Constants::Scenes;

// Stands in for one of the screens the menu opens: what it was told, in order.
class ScreenRecorder : public engine::Behaviour, public Game::IMenuScreen {
  public:
    Constants::MenuScreen screen = Constants::MenuScreen::SETTINGS;
    std::vector<bool> shows;
    Constants::MenuScreen Screen() const override { return screen; }
    void ShowScreen(bool isShow) override { shows.push_back(isShow); }
};

// Tests call Open themselves instead of having it in SetUp, so they can first set the gold, play
// count or flags the menu reads as it comes up.
class PanelMenuHomeTest : public HudFixture {
  protected:
    // The shipped menu; without its own screens, so that stand-ins can take their place.
    void Open(bool withOwnScreens = true) {
        // hud is pointed at the menu canvas here, so Find and Get take paths below the menu.
        hud = Load("ui/Menu");
        if (!withOwnScreens)
            for (const char* screen : {"Settings", "Other Games", "Shop", "Rate Us"})
                rt->DestroyImmediate(Find(screen));
        // The own screens are removed before this first frame runs. The frames then let the menu
        // start and settle before a test looks at it.
        Frames(20);
        menu = UIs::PanelMenuHome::Instance();
    }
    UIs::PanelMenuHome* menu = nullptr;
};

TEST_F(PanelMenuHomeTest, TheMenuShowsTheGoldAndMarksTheNextLevelStartAsFresh) {
    Progress().Data().TOTAL_GOLDS = 275;
    // Set to the opposite of the expected value, so the check after Open proves that the menu
    // changed it.
    Settings().IsLevelFirstStart = false;
    Open();
    EXPECT_TRUE(Settings().IsLevelFirstStart);
    EXPECT_TRUE(Find("Home/Content")->activeSelf());
    EXPECT_EQ(Get<engine::Text>("Home/Content/Gold/Value")->text, "275");
    // The stones entry swaps the menu for the map.
    Tap(*Find("Home/Content/Stones"));
    Frames(20);
    EXPECT_FALSE(Find("Home/Content")->activeSelf());
    EXPECT_TRUE(Find("Stones/Background")->activeSelf());
}

TEST_F(PanelMenuHomeTest, EachEntryOpensItsOwnScreenAndHidesTheMenu) {
    using Constants::MenuScreen;
    Open(false);
    std::vector<ScreenRecorder*> screens;
    // The order of creation fixes the indices used by the cases below: 0 is settings, 1 is other
    // games, 2 is the shop.
    for (MenuScreen which : {MenuScreen::SETTINGS, MenuScreen::OTHER_GAMES, MenuScreen::SHOP}) {
        screens.push_back(rt->CreateObject("Screen")->AddComponent<ScreenRecorder>());
        screens.back()->screen = which;
    }
    struct Case {
        void (UIs::PanelMenuHome::*entry)();
        size_t opened;
    };
    const Case cases[] = {
        {&UIs::PanelMenuHome::ShowPanelShop, 2},
        {&UIs::PanelMenuHome::ShowPanelSettings, 0},
        {&UIs::PanelMenuHome::ShowPanelOtherGames, 1},
    };
    for (const Case& c : cases) {
        // Brings the menu back each round; otherwise IsShow would still be false from the round
        // before and the check would prove nothing.
        menu->ShowPanelMenuHome(true);
        (menu->*c.entry)();
        EXPECT_FALSE(menu->anim->GetBool("IsShow"));
        EXPECT_EQ(screens[c.opened]->shows, std::vector<bool>{true});
        // Only the expected screen's record is cleared. A call that went to a wrong screen stays
        // in that screen's list and fails either its own round, which would see two entries, or
        // the loop at the end.
        screens[c.opened]->shows.clear();
    }
    for (ScreenRecorder* screen : screens)
        EXPECT_TRUE(screen->shows.empty());
}

TEST_F(PanelMenuHomeTest, TheRatingPromptOpensAtItsPlayCountAndOnlyWhereThereIsOne) {
    // The prompt is due when the play count reaches the entry at the stored index. With index 0
    // that entry is 3, which matches the 3 plays set below.
    Settings().RemoteConfigs().RATE_SCREEN_SHOW = Tarn::MakeIntArray({3, 8});
    Settings().Data().RATE_SCREEN_SHOW_INDEX = 0;
    Progress().Data().TOTAL_PLAY = 3;
    Open(false); // no prompt in this scene: the offer waits, the menu shows
    EXPECT_TRUE(menu->anim->GetBool("IsShow"));
    EXPECT_EQ(Settings().RateScreenShowIndex(), 0);

    auto* prompt = rt->CreateObject("Rate Us")->AddComponent<ScreenRecorder>();
    prompt->screen = Constants::MenuScreen::RATE_US;
    // Asking has effects: when the prompt is due and a screen for it exists, the call opens it and
    // moves the index on. The second call below therefore compares 3 plays with 8 and returns
    // false.
    EXPECT_TRUE(menu->IsRateUsScreenShowing());
    EXPECT_EQ(prompt->shows, std::vector<bool>{true});
    EXPECT_EQ(Settings().RateScreenShowIndex(), 1);
    EXPECT_FALSE(menu->IsRateUsScreenShowing()) << "3 plays are short of the next count, 8";
}

TEST_F(PanelMenuHomeTest, PlayFadesToBlackThenLoadsTheLevelOnceForADoubleTap) {
    Settings().Data().IS_HELP_SCREEN_0_SHOWED = true; // level 1 goes straight to the game
    Open();
    engine::GameObject* play = Find("Home/Content/Play");
    // The two taps take four frames together, so the fade is caught part way, with its alpha
    // between 0 and 1 and no scene asked for yet. The ten frames further down let it finish.
    Tap(*play);
    Tap(*play);
    auto* fade = Get<engine::Image>("Fade");
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_GT(fade->color.a, 0);
    EXPECT_LT(fade->color.a, 1);
    EXPECT_EQ(rt->activeSceneIndex(), -1);
    Frames(10);
    EXPECT_EQ(rt->activeSceneIndex(), static_cast<int>(Scenes::GAME));
    EXPECT_EQ(Progress().SelectedLevel, 0);
}

TEST_F(PanelMenuHomeTest, WithEveryLevelDonePlayLeavesTheMenuUsable) {
    Open();
    // Levels count from 0, so 60 is one past the last, 59. Play then has nothing to start and must
    // neither ask for a scene nor leave the black fade over the menu.
    Progress().SelectedLevel = Progress().Data().CURRENT_LEVEL = 60;
    menu->PlayGame();
    Frames(20);
    EXPECT_EQ(rt->activeSceneIndex(), -1);
    EXPECT_FALSE(Find("Fade")->activeSelf());
    Progress().SelectedLevel = 3;
    menu->PlayGame(); // a level chosen on the map still starts
    Frames(20);
    EXPECT_EQ(rt->activeSceneIndex(), static_cast<int>(Scenes::GAME));
}

class PanelPauseTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The rig, the camera and the saved values have to be in place before ShowHUD, because the
        // sliders take their start positions from the settings and their changes act on this
        // camera.
        engine::GameObject* rig = rt->CreateObject("Camera Rig");
        tracker = rig->AddComponent<CameraControl::CameraTracker>();
        zoom = rig->AddComponent<CameraControl::CameraZoom>();
        engine::GameObject* camera = rt->CreateObject("Main Camera", &rig->transform());
        camera->tag = "MainCamera";
        cam = camera->AddComponent<engine::Camera>();
        zoom->cam = cam;
        Settings().Data().CAMERA_ZOOM = 7;
        Settings().Data().CAMERA_HEIGHT_OFFSET = 0.5f;
        ShowHUD();
        pause = UIs::PanelPause::Instance();
    }
    engine::Slider* ZoomSlider() const { return pause->sliderCameraZoom.get(); }
    engine::Slider* HeightSlider() const { return pause->sliderCameraHeightOffset.get(); }

    CameraControl::CameraTracker* tracker = nullptr;
    CameraControl::CameraZoom* zoom = nullptr;
    engine::Camera* cam = nullptr;
    UIs::PanelPause* pause = nullptr;
};

TEST_F(PanelPauseTest, TheSlidersStartAtTheUsersCameraAndApplyAndSaveEveryChange) {
    // Zoom runs from 5 to 8 and height from -1.5 to 1.5 over the slider's 0 to 1. A zoom of 7
    // gives (7 - 5) / 3 and a height of 0.5 gives (0.5 + 1.5) / 3, both 2/3.
    EXPECT_NEAR(ZoomSlider()->value(), 2.0f / 3, 1e-5f);
    EXPECT_NEAR(HeightSlider()->value(), 2.0f / 3, 1e-5f);
    struct Case {
        float slider, zoom, height;
    };
    const Case cases[] = {{0, 5, -1.5f}, {1, 8, 1.5f}, {0.5f, 6.5f, 0}};
    for (const Case& c : cases) {
        ZoomSlider()->SetValue(c.slider);
        HeightSlider()->SetValue(c.slider);
        EXPECT_FLOAT_EQ(Settings().CameraZoom(), c.zoom);
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.zoom);
        EXPECT_FLOAT_EQ(Settings().CameraHeightOffset(), c.height);
    }
    // Saved: the settings file holds the last values.
    Settings().LoadDefaultData();
    EXPECT_FLOAT_EQ(Settings().CameraZoom(), 6.5f);
    EXPECT_FLOAT_EQ(Settings().CameraHeightOffset(), 0);
}

struct LeaveCase {
    const char* button;
    Scenes scene;
    bool firstStart;
};

TEST_F(PanelPauseTest, RestartAndHomeUnfreezeTheGameAndLeaveTheScene) {
    const LeaveCase cases[] = {{"Restart", Scenes::GAME, true}, {"Home", Scenes::MENU, false}};
    for (const LeaveCase& c : cases) {
        // The first round uses the HUD from SetUp. Leaving the scene ends its use, so hud is
        // cleared at the end of a round and the next one loads a new HUD.
        if (!hud) ShowHUD();
        Settings().IsLevelFirstStart = false;
        UIs::PanelUp::Instance()->PauseGame();
        // The pause panel has to finish coming in while the time scale is 0, so its button can be
        // tapped in a frozen game.
        Frames(40);
        ASSERT_EQ(engine::Time::timeScale, 0);
        // This value is process-wide and outlives a scene, so leaving must put back 0.02 as well
        // as the time scale.
        engine::Time::fixedDeltaTime = 0.01f;                      // slow motion was on
        Tap(*Find(std::string("Pause/Content/Card/") + c.button)); // the scene changes at the frame's end
        EXPECT_EQ(engine::Time::timeScale, 1);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime, 0.02f);
        EXPECT_EQ(rt->activeSceneIndex(), static_cast<int>(c.scene)) << c.button;
        EXPECT_EQ(Settings().IsLevelFirstStart, c.firstStart) << c.button;
        hud = nullptr;
    }
}

// The game went back to the menu because the chosen level could not be played: the menu says so.
TEST_F(PanelMenuHomeTest, ALevelThatCouldNotBePlayedIsToldInTheMenu) {
    // The failure happens before the menu exists, so the message has to be kept outside it until
    // Open. The text counts levels from 1, which turns index 60 into "Level 61".
    auto* creator = rt->CreateObject("Level Creator")->AddComponent<Game::LevelCreator>();
    EXPECT_FALSE(creator->CreateLevel(60)); // past the last level: never in the content
    Frames(1);                              // the menu the failure asked for (watched, not loaded)
    Open();
    auto* message = Get<engine::Text>("Home/Content/Message");
    EXPECT_TRUE(message->gameObject().activeInHierarchy());
    EXPECT_EQ(message->text, "Level 61 could not be loaded");
}

class PanelMessageTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ShowHUD();
        label = Get<engine::Text>("Message/Label");
    }
    bool Showing() const { return label->gameObject().activeSelf(); }
    engine::Text* label = nullptr;
};

TEST_F(PanelMessageTest, AMessageShowsUntilItsTimeAndANewOneIsNotCutShortByTheOld) {
    auto* panels = hud->GetComponent<UIs::PanelHUD>();
    // A time of -1 means no limit: the message is still there after 600 frames, which is 10 s.
    panels->SetMessage("INVISIBLE", -1);
    Frames(600);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(label->text, "INVISIBLE");

    auto* message = UIs::PanelMessage::Instance();
    message->SetMessage("FIRST", 1);
    Frames(30);
    message->SetMessage("SECOND", 1);
    // The first message would hide at 1 s and stop at 1.2 s. These frames end at 30 + 48 = 78, or
    // 1.3 s after it was set, but only 0.8 s into the second. A timer left over from the first
    // would show here.
    Frames(48); // past the first one's hide time
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(label->gameObject().GetComponent<engine::Animator>()->GetBool("IsHide"));
    Frames(20); // the second hides at 1 s and stops 0.2 s later
    EXPECT_TRUE(label->gameObject().GetComponent<engine::Animator>()->GetBool("IsHide"));
    // The second message is now 48 + 20 + 12 = 80 frames old, about 1.33 s, which is past its stop
    // at 1.2 s.
    Frames(12);
    EXPECT_FALSE(Showing());

    message->SetMessage("AGAIN", -1);
    panels->StopMessage(); // the player's death
    EXPECT_FALSE(Showing());
}

// The data folder is gone, so the saves fail: the player is told once, not at every save.
TEST_F(PanelMessageTest, AFailedSaveIsToldOnceOnTheMessageLine) {
    // Whether the failure was already told is kept outside the fixture, so a new run is begun here
    // and again at the end, to keep this test and the others from affecting each other.
    Tarn::SaveLoad::NewRun();
    std::filesystem::remove_all(root + "/data");
    Progress().AddGolds(5);
    Frames(2);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(label->text, UIs::PanelMessage::UNSAVED_MESSAGE);
    // Six seconds outlast the notice. The second failed save below must then leave the line empty.
    Frames(6 * 60);
    EXPECT_FALSE(Showing());
    Progress().AddGolds(5);
    Frames(2);
    EXPECT_FALSE(Showing());
    Tarn::SaveLoad::NewRun();
}

} // namespace
} // namespace uitest
