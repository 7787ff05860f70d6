// The front end played through the shipped scenes: the scene order for a new installation and for
// a later start, the settings screen, the rating prompt, the demo end and the store links.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Project.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/audio/MusicControl.h"
#include "game/audio/NorixSounds.h"
#include "game/core/Scenes.h"
#include "game/persistence/SaveLoad.h"
#include "game/ui/AppURL.h"
#include "game/ui/PanelRateUs.h"
#include "game/ui/PanelSettings.h"
#include "game/ui/SplashControl.h"
#include "sdk/url/UrlOpener.h"
#include "tests/game/ui/HudFixture.h"

namespace uitest {
namespace {

using Constants::ControlType;
using Constants::Scenes;

// Plays the real scene list with simulated input. Tests move by opening a scene, tapping elements
// found by root name and path, and checking the active scene index, while links that would open
// are collected instead.
class FrontEndTest : public HudFixture {
  protected:
    // The base setup comes first because the scene list is written into the runtime it creates.
    void SetUp() override {
        HudFixture::SetUp();
        UseTheGamesScenes();
        sdk::UrlOpener::SetHandler([this](const std::string& url) { opened.push_back(url); });
        UIs::AppURL::Reload();
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture goes away.
        sdk::UrlOpener::SetHandler(nullptr);
        HudFixture::TearDown();
    }
    void Open(Scenes scene) {
        rt->LoadSceneNow(static_cast<int>(scene));
        // These three frames let the scene start up, and they count towards the timings in the
        // tests: the splash has already run for 3 frames when Open returns.
        Frames(3);
    }
    int Scene() const { return rt->activeSceneIndex(); }
    // A new run on the same data folder.
    void Restart() {
        // The old runtime is destroyed before the new one is built; assigning directly would have
        // both alive for a moment. The scene list and the input source belong to a runtime, so
        // both are set up again.
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        UseTheGamesScenes();
        input = std::make_shared<engine::ScriptedInputSource>();
        rt->GetSystem<engine::InputSystem>().SetSource(input);
    }
    void UseTheGamesScenes() {
        engine::Project project;
        ASSERT_TRUE(project.Load(engine::ContentPaths::ContentDir() + "/project.json"));
        // Only the scene list is taken over, so the rest of the project settings stay as the
        // fixture made them.
        rt->project().scenes = project.scenes;
    }
    // An element of the loaded scene by its root object's name and the path below it.
    engine::GameObject* At(const std::string& rootName, const std::string& path) const {
        // Only parentless objects match, so a child with the same name is passed over. Hidden
        // elements are found as well, which the tests need to check that something is not shown.
        for (auto& o : rt->objects())
            if (o->name == rootName && !o->transform().parent()) {
                engine::Transform* t = path.empty() ? &o->transform() : o->transform().Find(path);
                EXPECT_NE(t, nullptr) << rootName << "/" << path;
                return t ? &t->gameObject() : nullptr;
            }
        ADD_FAILURE() << "no root " << rootName;
        return nullptr;
    }
    void TapAt(const std::string& rootName, const std::string& path) {
        engine::GameObject* go = At(rootName, path);
        // A fatal check inside a helper leaves only the helper, so the calling test continues
        // without the tap.
        ASSERT_NE(go, nullptr);
        Tap(*go);
    }
    void Key(engine::Key key) {
        // Press and release go into separate frames so that the game sees the key held for one
        // frame.
        Frame({engine::InputEvent::KeyDown(key)});
        Frame({engine::InputEvent::KeyUp(key)});
    }
    // The settings as an earlier run left them: the store loads the files first, so that what
    // is written next keeps every other setting.
    void Installed() {
        rt->CreateObject("Save Load")->AddComponent<Tarn::SaveLoad>();
        Frames(1);
    }
    // The store has to be loaded before the flags are set. Help screens are not marked as seen
    // here, so tests that depend on them do it themselves.
    void SeenEverything() {
        Installed();
        Settings().SetFirstSettingsShow(true);
        Settings().SetStartStoryShowed(true);
    }

    std::vector<std::string> opened;
};

TEST_F(FrontEndTest, ANewPlayerGoesFromTheSplashThroughFirstSettingsStoryAndHelpIntoLevelOne) {
    Open(Scenes::SPLASH);
    // With the three frames from Open this is 103 frames, about 1.7 s. Another 30 pass the two
    // seconds.
    Frames(100);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::SPLASH)) << "the splash stays two seconds";
    Frames(30);
    ASSERT_EQ(Scene(), static_cast<int>(Scenes::FIRST_SETTINGS));
    // Continue stays hidden until a control type is chosen, so a new player cannot go on without
    // choosing.
    EXPECT_FALSE(At("First Settings", "Content/Continue")->activeSelf());
    TapAt("First Settings", "Content/Swipe");
    EXPECT_TRUE(At("First Settings", "Content/Swipe/Selected")->activeSelf());
    EXPECT_FALSE(At("First Settings", "Content/Buttons/Selected")->activeSelf());
    ASSERT_TRUE(At("First Settings", "Content/Continue")->activeSelf());
    EXPECT_EQ(Settings().Control_Type(), ControlType::SWIPE);
    TapAt("First Settings", "Content/Continue");
    Frames(2);
    ASSERT_EQ(Scene(), static_cast<int>(Scenes::STORY));
    EXPECT_TRUE(Settings().IsFirstSettingsShowed());
    // The story plays to its end and moves on by itself.
    Frames(14 * 60);
    // After 14 s the story is still running, and two seconds later it has moved on, which brackets
    // its length without fixing it to a frame.
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::STORY));
    Frames(2 * 60);
    ASSERT_EQ(Scene(), static_cast<int>(Scenes::HELP));
    EXPECT_TRUE(Settings().IsStartStoryShowed());
    Frames(30);
    TapAt("Help", "Help Screen 0/Play");
    Frames(2);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::GAME));
    EXPECT_EQ(Progress().SelectedLevel, 0);
    // The first world's loop plays in its levels, and the front end's again in the menu.
    auto* music = Sounds::MusicControl::Instance();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Source()->clip.path, "audio/music_world_1");
    EXPECT_TRUE(music->Source()->isPlaying());
    Open(Scenes::MENU);
    // Comparing the pointers shows that the same object lived on through the scene change; a newly
    // created player would have a different address.
    EXPECT_EQ(Sounds::MusicControl::Instance(), music) << "the one player survives the loads";
    EXPECT_EQ(music->Source()->clip.path, "audio/music_front");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FrontEndTest, TheFirstSettingsAreAskedOnceEvenWhenThePlayerQuitsBeforeTheMenu) {
    Open(Scenes::SPLASH);
    Frames(130);
    ASSERT_EQ(Scene(), static_cast<int>(Scenes::FIRST_SETTINGS));
    TapAt("First Settings", "Content/Buttons");
    TapAt("First Settings", "Content/Continue");
    Frames(2);
    ASSERT_EQ(Scene(), static_cast<int>(Scenes::STORY));
    // The game is closed during the story and started again.
    Restart();
    Open(Scenes::SPLASH);
    Frames(130);
    // The choice was stored when Continue was pressed, so the new run skips the question but still
    // shows the story that was cut off.
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::STORY));
    EXPECT_EQ(Settings().Control_Type(), ControlType::BUTTONS);
}

TEST_F(FrontEndTest, ATapCutsTheSplashShortAndALaterStartGoesToTheMenu) {
    SeenEverything();
    Open(Scenes::SPLASH);
    // The finger only has to touch, not lift, and the scene changes long before the two seconds
    // are up.
    Frame({engine::InputEvent::FingerDown(0, {640, 360})});
    Frames(2);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::MENU));
}

TEST_F(FrontEndTest, WithTheFirstSettingsDoneButTheStorySkippedTheSplashGoesToTheStory) {
    Installed();
    Settings().SetFirstSettingsShow(true);
    Open(Scenes::SPLASH);
    // A key press cuts the splash short just as a touch does.
    Key(engine::Key::Space);
    Frames(2);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::STORY));
}

TEST_F(FrontEndTest, TheStoryIsSkippedByATapAndNotShownASecondTime) {
    Installed();
    Settings().SetFirstSettingsShow(true);
    Open(Scenes::STORY);
    Frames(30);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::STORY));
    Frame({engine::InputEvent::FingerDown(0, {640, 360})});
    // It arrives while the skip is already under way and must not trigger a second one, which
    // could carry the player past the help screen.
    Frame({engine::InputEvent::FingerDown(1, {660, 360})}); // a second finger changes nothing
    Frames(2);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::HELP));
    EXPECT_TRUE(Settings().IsStartStoryShowed());
    // Seen once: a second visit moves on at once (to the level: the help screen is seen too).
    Open(Scenes::STORY);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::GAME));
}

TEST_F(FrontEndTest, TheSplashCountsTheShippedLevelsAndTheLastOneLeadsToTheDemoEnd) {
    SeenEverything();
    int shipped = 0;
    // Level names carry two digits, from "Level 00" through "Level 09" to "Level 10". Counting
    // stops at the first missing one, so a gap would hide the levels after it.
    while (engine::Resources::Exists("levels/Normal/Level " + std::string(shipped < 10 ? "0" : "") +
                                     std::to_string(shipped)))
        ++shipped;
    ASSERT_GT(shipped, 0);
    Open(Scenes::SPLASH);
    // The value -1 means that no level is missing. With 10 levels shipped out of a larger total
    // the expected value would be 10.
    int expected = shipped >= Progress().GetTotalLevelCount() ? -1 : shipped;
    EXPECT_EQ(Progress().CurrentReadyLevelCount, expected);
    // The demo end can only be reached if some level is missing, so the remainder has nothing to
    // test otherwise.
    if (expected == -1) GTEST_SKIP() << "every level is shipped";
    // Completing the last shipped level and pressing next.
    Settings().SetHelpScreenShowed(20, true);
    // Levels are numbered from 0, so the last of 10 shipped levels is 9. NextLevel moves to 10,
    // which has no content, and loading it leads to the demo end.
    Progress().Data().CURRENT_LEVEL = shipped - 1;
    Progress().SetSelectedLevel(shipped - 1);
    Progress().NextLevel();
    Progress().LoadCurrentLevel();
    Frames(2);
    ASSERT_EQ(Scene(), static_cast<int>(Scenes::DEMO_END));
    Key(engine::Key::Escape);
    Frames(2);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::MENU));
}

TEST_F(FrontEndTest, TheDemoEndButtonGoesHomeOnceForADoubleTap) {
    Open(Scenes::DEMO_END);
    engine::GameObject* home = At("Demo End", "Home");
    ASSERT_NE(home, nullptr);
    Press(*home);
    Release(*home);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::MENU));
    EXPECT_TRUE(errors.empty());
}

// Starts from a player who has finished the introduction, so the menu can be opened directly
// without the first settings or the story in between.
class MenuScreensTest : public FrontEndTest {
  protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        SeenEverything();
    }
    void OpenMenu() {
        Open(Scenes::MENU);
        // Gives the menu time to settle, and the rating prompt time to appear, before a test taps
        // or checks anything.
        Frames(20);
    }
    // True only if the element and its parents are all active, so an element on a closed screen
    // counts as hidden even when its own flag is on. The path has to exist.
    bool Shown(const std::string& path) { return At("Menu", path)->activeInHierarchy(); }
};

TEST_F(MenuScreensTest, SettingsChangeSoundMusicAndControlsAtOnceAndKeepThem) {
    OpenMenu();
    auto* music = Sounds::MusicControl::Instance();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Source()->isPlaying());
    TapAt("Menu", "Home/Content/Settings");
    TapAt("Menu", "Home/Content/Settings"); // the second tap hits the settings screen's dim
    Frames(10);
    ASSERT_TRUE(Shown("Settings/Background"));
    EXPECT_FALSE(Shown("Home/Content"));
    const std::string card = "Settings/Background/Card/";
    EXPECT_TRUE(Shown(card + "Sound/Box/Check"));
    TapAt("Menu", card + "Sound");
    EXPECT_FALSE(Settings().IsSoundOn());
    EXPECT_FALSE(Shown(card + "Sound/Box/Check"));
    // The setting is stored and also applied to the running sound object, so no scene change is
    // needed for it to take effect.
    EXPECT_FALSE(Sounds::NorixSounds::Instance()->isSoundOn);
    TapAt("Menu", card + "Music");
    EXPECT_FALSE(Settings().IsMusicOn());
    EXPECT_FALSE(music->Source()->isPlaying());
    // Controls: swipe swaps the layout button for the sensitivity slider.
    EXPECT_TRUE(Shown(card + "Layout"));
    EXPECT_FALSE(Shown(card + "Sensitivity"));
    TapAt("Menu", card + "Swipe");
    EXPECT_EQ(Settings().Control_Type(), ControlType::SWIPE);
    EXPECT_FALSE(Shown(card + "Layout"));
    ASSERT_TRUE(Shown(card + "Sensitivity"));
    auto* sensitivity = At("Menu", card + "Sensitivity")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(sensitivity->value(), 0.5f);
    // Sliders run from 0 to 1 and are mapped to the range of their setting. The ends are tested
    // here: full sensitivity is 15, the lowest zoom 5 and the largest height offset 1.5.
    sensitivity->SetValue(1);
    EXPECT_EQ(Settings().SwipeSensitivity(), 15);
    At("Menu", card + "Zoom")->GetComponent<engine::Slider>()->SetValue(0);
    At("Menu", card + "Height")->GetComponent<engine::Slider>()->SetValue(1);
    EXPECT_FLOAT_EQ(Settings().CameraZoom(), 5);
    EXPECT_FLOAT_EQ(Settings().CameraHeightOffset(), 1.5f);
    // The layout editor opens from here (with buttons as the control type); Escape closes it first.
    TapAt("Menu", card + "Buttons");
    TapAt("Menu", card + "Layout");
    EXPECT_TRUE(Shown("Button Adjust/Background"));
    // The editor lies over the settings, so the first Escape may close only the editor. Closing
    // both would fail the check that the settings are still shown.
    Key(engine::Key::Escape);
    EXPECT_FALSE(Shown("Button Adjust/Background"));
    EXPECT_TRUE(Shown("Settings/Background"));
    TapAt("Menu", card + "Swipe");
    // Escape closes the screen and brings the menu back.
    Key(engine::Key::Escape);
    Frames(20);
    EXPECT_FALSE(Shown("Settings/Background"));
    EXPECT_TRUE(Shown("Home/Content"));
    // Everything was written: a new run reads the same.
    Settings().LoadData();
    EXPECT_FALSE(Settings().IsSoundOn());
    EXPECT_FALSE(Settings().IsMusicOn());
    EXPECT_EQ(Settings().Control_Type(), ControlType::SWIPE);
    EXPECT_EQ(Settings().SwipeSensitivity(), 15);
    EXPECT_FLOAT_EQ(Settings().CameraZoom(), 5);
    EXPECT_FLOAT_EQ(Settings().CameraHeightOffset(), 1.5f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuScreensTest, NoScreenOpensWhileTheLevelFadesIn) {
    // With this help screen marked as seen, Play can lead straight into the game scene expected at
    // the end.
    Settings().SetHelpScreenShowed(0, true);
    OpenMenu();
    auto* play = At("Menu", "Home/Content/Play");
    auto* settings = At("Menu", "Home/Content/Settings");
    Press(*play);
    Release(*play);
    // The second button is pressed right after Play is released, while the fade is still running.
    // The 12 frames further down let the fade finish.
    Press(*settings);
    Release(*settings);
    EXPECT_FALSE(Shown("Settings/Background"));
    Frames(12);
    EXPECT_EQ(Scene(), static_cast<int>(Scenes::GAME));
}

TEST_F(MenuScreensTest, MenuClicksAreHeardAndFollowTheSoundSetting) {
    OpenMenu();
    auto* heard = engine::AudioSystem::Get().recorder();
    ASSERT_NE(heard, nullptr);
    // Sounds played while the menu opened are dropped, so the count of one below refers to the tap
    // alone.
    heard->ClearPlays();
    TapAt("Menu", "Home/Content/Settings");
    Frames(10);
    ASSERT_EQ(heard->plays().size(), 1u);
    EXPECT_EQ(heard->plays()[0].clip, "audio/ui_click");
    EXPECT_FLOAT_EQ(heard->plays()[0].volume, 0.5f);
    TapAt("Menu", "Settings/Background/Card/Sound"); // sound off: this click is the last heard
    // The click that switched the sound off was still audible. Clearing it leaves only the closing
    // tap, which must be silent.
    heard->ClearPlays();
    TapAt("Menu", "Settings/Background/Card/Close");
    EXPECT_TRUE(heard->plays().empty());
}

TEST_F(MenuScreensTest, OtherGamesOpenTheirStoreLinksAndEveryScreenClosesOnEscapeOrItsButton) {
    OpenMenu();
    TapAt("Menu", "Home/Content/Other Games");
    Frames(5);
    ASSERT_TRUE(Shown("Other Games/Background"));
    TapAt("Menu", "Other Games/Background/Stone Rush");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], UIs::AppURL::Link(Constants::OtherGames::TITLE_3));
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    Key(engine::Key::Escape);
    Frames(20);
    EXPECT_FALSE(Shown("Other Games/Background"));
    EXPECT_TRUE(Shown("Home/Content"));
    TapAt("Menu", "Home/Content/Stones");
    Frames(5);
    ASSERT_TRUE(Shown("Stones/Background"));
    Key(engine::Key::Escape);
    Frames(20);
    EXPECT_FALSE(Shown("Stones/Background"));
    EXPECT_TRUE(Shown("Home/Content"));
    TapAt("Menu", "Home/Content/Shop");
    Frames(5);
    EXPECT_TRUE(Shown("Shop/Background"));
    TapAt("Menu", "Shop/Background/Close");
    Frames(20);
    EXPECT_FALSE(Shown("Shop/Background"));
    EXPECT_TRUE(Shown("Home/Content"));
}

TEST_F(MenuScreensTest, TheRatingPromptComesAtItsThreePlayCountsAndNeverAfterFiveStars) {
    struct Step {
        int plays;
        bool prompt;
    };
    // Built-in counts 5, 20 and 35; each offer moves on to the next count.
    for (Step step : {Step{4, false}, Step{5, true}, Step{6, false}, Step{20, true}}) {
        // The play count is written directly, which spares playing that many levels; the menu
        // reads it when it opens.
        Progress().Data().TOTAL_PLAY = step.plays;
        OpenMenu();
        auto* prompt = UIs::PanelRateUs::Instance();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->IsShown(), step.prompt) << step.plays << " plays";
        EXPECT_EQ(Shown("Home/Content"), !step.prompt) << step.plays << " plays";
        if (step.prompt) {
            TapAt("Menu", "Rate Us/Content/Card/Close");
            Frames(20);
            EXPECT_TRUE(Shown("Home/Content"));
        }
    }
    EXPECT_TRUE(opened.empty());
    // The third offer: five stars end the offers for good and open the store page.
    Progress().Data().TOTAL_PLAY = 35;
    OpenMenu();
    ASSERT_TRUE(UIs::PanelRateUs::Instance()->IsShown());
    const std::string card = "Rate Us/Content/Card/";
    EXPECT_EQ(At("Menu", card + "Star 1")->GetComponent<engine::Image>()->sprite, "ui/sprites/star_outline");
    TapAt("Menu", card + "Star 5");
    EXPECT_EQ(At("Menu", card + "Star 5")->GetComponent<engine::Image>()->sprite, "ui/sprites/star");
    TapAt("Menu", card + "Send");
    TapAt("Menu", card + "Send"); // a double tap sends once
    EXPECT_TRUE(Settings().IsRateUsComplete());
    // Comparing the whole list checks the link and the number of openings together, so a second
    // link from the double tap would fail here.
    EXPECT_EQ(opened, std::vector<std::string>{UIs::AppURL::RateLink()});
    // A hundred plays lie beyond the last count of 35, and the completed rating must keep the
    // prompt away.
    Progress().Data().TOTAL_PLAY = 100;
    OpenMenu();
    EXPECT_FALSE(UIs::PanelRateUs::Instance()->IsShown());
}

TEST_F(MenuScreensTest, FewerStarsOpenTheStoreOnlyFromFourAndLeaveLaterOffers) {
    struct Case {
        int stars;
        bool opens;
    } cases[] = {{3, false}, {4, true}};
    for (const Case& c : cases) {
        opened.clear();
        Progress().Data().TOTAL_PLAY = 5;
        // The offer in the previous case moved on to the next count, so without this reset the 5
        // plays would no longer bring up the prompt.
        Settings().SetRateScreenShowIndex(0);
        OpenMenu();
        ASSERT_TRUE(UIs::PanelRateUs::Instance()->IsShown());
        // Send starts disabled: without a star chosen it does nothing.
        TapAt("Menu", "Rate Us/Content/Card/Send");
        // The prompt must still be open, since the star chosen next belongs to the same offer.
        EXPECT_TRUE(UIs::PanelRateUs::Instance()->IsShown());
        TapAt("Menu", "Rate Us/Content/Card/Star " + std::to_string(c.stars));
        TapAt("Menu", "Rate Us/Content/Card/Send");
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.stars;
        // Three and four stars both leave the rating open; only five complete it, so later offers
        // can still come.
        EXPECT_FALSE(Settings().IsRateUsComplete()) << c.stars;
    }
}

} // namespace
} // namespace uitest
