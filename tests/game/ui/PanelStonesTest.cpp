/*
 * Opens the level map from the menu and checks which icons are lit, which one pulses and what a
 * click selects. The progress is set before the map opens, and the tests then read icon colours,
 * scales and animator flags as frames pass. Helpers take level numbers from 1 to 60, while the
 * stored progress and selection count from zero. Some helpers let time pass themselves, so the
 * order of the checks matters.
 */
#include "game/ui/PanelStones.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelMenuHome.h"
#include "tests/game/ui/HudFixture.h"

#include <cmath>

namespace uitest {
namespace {

const std::string kMap = "Stones/Background/";

class PanelStonesTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        hud = Load("ui/Menu");
        Frames(1);
        map = UIs::PanelStones::Instance();
    }
    void Open(int progress) {
        Progress().Data().CURRENT_LEVEL = progress;
        UIs::PanelMenuHome::Instance()->ShowPanelStones();
        Frames(1);
    }
    engine::Image& Icon(int levelNumber) const { return *map->LevelIcon(levelNumber - 1); }
    bool Lit(int levelNumber) const {
        // Twenty levels make a world: level 20 gives 19 / 20 = 0 and level 21 gives 20 / 20 = 1.
        int world = (levelNumber - 1) / 20;
        return Icon(levelNumber).color == map->spStoneIcons[world]->color;
    }
    float Scale(int levelNumber) const { return Icon(levelNumber).transform().localScale().x; }
    // Each call advances the game by six frames, a tenth of a second, to see whether the scale
    // moves.
    bool Pulses(int levelNumber) {
        float before = Scale(levelNumber);
        Frames(6);
        return Scale(levelNumber) != before;
    }
    void Click(int levelNumber) { Tap(Icon(levelNumber).gameObject()); }

    UIs::PanelStones* map = nullptr;
};

TEST_F(PanelStonesTest, AtProgressTwentyThreeTheReachedLevelsAreLitAndTheNewestPulses) {
    Open(23);
    EXPECT_TRUE(Find(kMap.substr(0, kMap.size() - 1))->activeSelf());
    for (int level = 1; level <= 60; ++level) {
        // Progress 23 is the index of level 24, so the lit icons run up to and including 24.
        EXPECT_EQ(Lit(level), level <= 24) << "icon " << level;
        EXPECT_EQ(Icon(level).GetComponentInChildren<engine::Text>()->text, std::to_string(level));
    }
    // The green world fills in icon by icon, a tenth of a second apart; the others stay as they are.
    auto shown = [&](int level) { return Icon(level).GetComponent<engine::Animator>()->GetBool("IsShow"); };
    EXPECT_TRUE(shown(21));
    EXPECT_FALSE(shown(23));
    // A further 0.2 s brings in levels 22 and 23; level 26 is due only half a second after level
    // 21.
    Frames(12);
    EXPECT_TRUE(shown(22) && shown(23));
    EXPECT_FALSE(shown(26));
    EXPECT_FALSE(shown(1) || shown(41));
    Frames(150); // the world has filled in
    EXPECT_TRUE(Pulses(24));
    EXPECT_FALSE(Pulses(23));

    Click(30); // not reached yet
    EXPECT_TRUE(Find(kMap + "Hint")->activeSelf());
    EXPECT_FALSE(Find(kMap + "Play")->activeSelf());
    EXPECT_TRUE(Pulses(24));

    Click(5);
    EXPECT_FALSE(Find(kMap + "Hint")->activeSelf());
    EXPECT_TRUE(Find(kMap + "Play")->activeSelf());
    EXPECT_EQ(Get<engine::Text>(kMap + "Play/Level")->text, "LEVEL 05");
    EXPECT_EQ(map->selectedLevel, 4);
    // The pulse moves to the clicked icon, and the old one must return to normal size instead of
    // stopping halfway.
    EXPECT_FLOAT_EQ(Scale(24), 1);
    EXPECT_TRUE(Pulses(5));
    EXPECT_FALSE(Pulses(24));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PanelStonesTest, WithEveryLevelCompletedTheMapOpensWithoutAPulse) {
    Open(60);
    for (int level : {1, 20, 40, 60})
        EXPECT_TRUE(Lit(level)) << level;
    // Progress 60 lies one past the last index, so no icon is the newest. The loop also covers six
    // seconds of play, well beyond the filling in.
    for (int level = 1; level <= 60; ++level)
        ASSERT_FALSE(Pulses(level)) << level;
    Click(60);
    EXPECT_TRUE(Pulses(60));
}

TEST_F(PanelStonesTest, ThePulseGrowsToOneFifthMoreAndBackAtItsSpeed) {
    Open(0);
    Frames(3);
    float s0 = Scale(1);
    // Six frames add about 0.058. Even all ten frames since opening add less than 0.1, so the
    // pulse has not yet turned at 1.2.
    Frames(6);
    // The scale moves as one vector at one unit per second: each axis by a third of the root of it.
    EXPECT_NEAR(Scale(1) - s0, 6 * kFrame / std::sqrt(3.0f), 1e-4f);
    // One second moves the scale by about 0.58, more than the 0.4 of a full swing up and back, so
    // both limits are tested.
    Frames(60);
    EXPECT_LE(Scale(1), 1.2f);
    EXPECT_GE(Scale(1), 1.0f);
}

TEST_F(PanelStonesTest, ClosingTheMapShowsTheMenuAgainAndPlayStartsTheSelectedLevel) {
    Open(12);
    Click(3);
    Tap(*Find(kMap + "Close"));
    EXPECT_FALSE(Find("Stones/Background")->activeSelf());
    Frames(30);
    EXPECT_TRUE(Find("Home/Content")->activeSelf());
    EXPECT_FLOAT_EQ(Scale(3), 1);
    // Reopening keeps the selection.
    UIs::PanelMenuHome::Instance()->ShowPanelStones();
    Frames(2);
    EXPECT_TRUE(Find(kMap + "Play")->activeSelf());
    Tap(*Find(kMap + "Play"));
    EXPECT_EQ(Progress().SelectedLevel, 2);
    // Play starts the fade; the chosen level 3 is stored as index 2.
    EXPECT_TRUE(Find("Fade")->activeSelf());
}

} // namespace
} // namespace uitest
