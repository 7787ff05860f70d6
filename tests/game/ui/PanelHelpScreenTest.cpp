#include "game/ui/PanelHelpScreen.h"
#include "engine/anim/Animator.h"
#include "game/core/Scenes.h"
#include "tests/game/ui/HudFixture.h"

namespace uitest {
namespace {

using Constants::Scenes;

const char* const kScreens[] = {"Help Screen 0", "Help Screen 1"};

class PanelHelpScreenTest : public HudFixture {
  protected:
    // The help canvas as the help scene holds it; its first frame picks the screen.
    void Open() {
        hud = Load("ui/Help");
        Frames(1);
    }
    // A new run on the same data folder, as the next launch would be.
    void Restart() {
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        rt->project().scenes.clear();
        rt->GetSystem<engine::InputSystem>().SetSource(input);
    }
    engine::GameObject* Screen(int k) const { return Find(kScreens[k]); }
    bool Shown(int k) const { return Screen(k)->activeSelf(); }
    int Requested() const { return engine::Runtime::Current().activeSceneIndex(); }
};

struct ChoiceCase {
    const char* name;
    int level; // the frontier, selected for the next play
    bool seen0, seen1;
    int screen;    // the screen shown, -1 for none
    int nextScene; // where its play button leads
};

TEST_F(PanelHelpScreenTest, TheFlagsPickTheScreenWhichIsMarkedSeenAndItsPlayButtonStartsTheLevel) {
    const ChoiceCase cases[] = {
        {"new installation", 0, false, false, 0, static_cast<int>(Scenes::GAME)},
        {"second world", 20, true, false, 1, static_cast<int>(Scenes::GAME)},
        // The flags decide, not the level: the second screen still waits for this level's play.
        {"second world, first screen never seen", 20, false, false, 0, static_cast<int>(Scenes::HELP)},
        {"both seen", 20, true, true, -1, -1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Progress().Data().CURRENT_LEVEL = Progress().SelectedLevel = c.level;
        Settings().Data().IS_HELP_SCREEN_0_SHOWED = c.seen0;
        Settings().Data().IS_HELP_SCREEN_1_SHOWED = c.seen1;
        Open();
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(Shown(k), k == c.screen) << kScreens[k];
        EXPECT_EQ(Settings().IsHelpScreen_0_Showed(), c.seen0 || c.screen == 0);
        EXPECT_EQ(Settings().IsHelpScreen_1_Showed(), c.seen1 || c.screen == 1);
        if (c.screen < 0) continue;
        // Saved: the settings file holds the mark.
        Settings().Data().IS_HELP_SCREEN_0_SHOWED = Settings().Data().IS_HELP_SCREEN_1_SHOWED = false;
        Settings().LoadDefaultData();
        EXPECT_EQ(Settings().IsHelpScreen_0_Showed(), c.seen0 || c.screen == 0);
        EXPECT_EQ(Settings().IsHelpScreen_1_Showed(), c.seen1 || c.screen == 1);

        Frames(40);
        Tap(*Find(std::string(kScreens[c.screen]) + "/Play"));
        EXPECT_EQ(Requested(), c.nextScene);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PanelHelpScreenTest, TheScreenGrowsToFullSizeInAFifthOfASecondBeforeItsPlayButtonAppears) {
    Open();
    engine::Transform& screen = Screen(0)->transform();
    auto* anim = Screen(0)->GetComponent<engine::Animator>();
    engine::GameObject* play = Find("Help Screen 0/Play");
    // 0.2 s at 60 frames a second: full size by the twelfth frame, growing on every one before.
    int frames = 1;
    float last = 0;
    while (screen.localScale().x < 1 && frames <= 12) {
        float scale = screen.localScale().x;
        EXPECT_GT(scale, last) << frames;
        EXPECT_FLOAT_EQ(screen.localScale().y, scale);
        EXPECT_FALSE(anim->GetBool("IsShow")) << frames;
        EXPECT_FALSE(play->activeInHierarchy()) << frames;
        last = scale;
        Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 10);
    EXPECT_EQ(screen.localScale(), engine::Vector3(1)); // exactly, not nearly
    Frames(2);
    EXPECT_EQ(screen.localScale(), engine::Vector3(1));
    EXPECT_TRUE(anim->GetBool("IsShow"));
    EXPECT_TRUE(play->activeInHierarchy());
}

} // namespace
} // namespace uitest
