/*
 * Checks the end screen of a level, from the timed entry of its parts to the reward that doubles
 * the gold, and also the level title and boss warning at a level's start. A test hands stones and
 * gold to the HUD, shows the screen and lets frames pass, because the parts appear by time and not
 * at the call. Timeline() records when each part first shows, while the other tests jump to a
 * moment by counting frames at 60 a second. Level numbers in the progress data count from zero and
 * the texts count from one.
 */
#include "game/ui/PanelLevelComplete.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelGolds.h"
#include "game/ui/PanelLevelStart.h"
#include "game/world/Stone.h"
#include "tests/game/ui/HudFixture.h"

#include <map>

namespace uitest {
namespace {

const std::string kCard = "Level Complete/Background/Card/";

class PanelLevelCompleteTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ShowHUD();
        panel = UIs::PanelLevelComplete::Instance();
    }
    // The level's stones as the level creation hands them over.
    void GiveStones(std::initializer_list<Constants::StoneType> types) {
        std::vector<engine::Component*> stones;
        for (auto type : types) {
            auto* stone = rt->CreateObject("Stone")->AddComponent<Game::Stone>();
            stone->stoneType = type;
            stones.push_back(stone);
        }
        // The stones go in before the screen is shown, since the tests expect one icon slot for
        // each of them.
        hud->GetComponent<UIs::PanelHUD>()->SetStones(stones);
    }
    // Seconds after the completion at which each thing first showed, sampled every frame.
    std::map<std::string, float> Timeline(float seconds) {
        // Samples after each frame and stamps the time at that frame's end. try_emplace keeps the
        // first time and ignores later sightings; a part that never shows has no entry.
        std::map<std::string, float> seen;
        for (float t = 0; t < seconds; t += kFrame) {
            Frames(1);
            float now = t + kFrame;
            if (Find("Level Complete/Background")->activeSelf()) seen.try_emplace("screen", now);
            // A slot counts as filled once something has been placed under it, not when the empty
            // slot appears.
            for (size_t i = 0; i < panel->stoneIconBackgrounds.size(); ++i)
                if (panel->stoneIconBackgrounds[i]->transform().childCount() > 0)
                    seen.try_emplace("stone " + std::to_string(i), now);
            // The value stays empty until the gold is shown, so even "0" counts as shown.
            if (!Golds().empty()) seen.try_emplace("gold", now);
        }
        return seen;
    }
    std::string Golds() const { return Get<engine::Text>(kCard + "Gold/Value")->text; }
    bool DoubleEnabled() const { return Get<engine::Button>(kCard + "Double")->interactable; }

    UIs::PanelLevelComplete* panel = nullptr;
};

TEST_F(PanelLevelCompleteTest, ThreeStonesDropAtTwoSecondsOneFifthApartAndTheGoldFollows) {
    using Constants::StoneType;
    GiveStones({StoneType::GREEN, StoneType::GREEN, StoneType::GREEN});
    UIs::PanelGolds::Instance()->SetGolds(30);
    hud->GetComponent<UIs::PanelHUD>()->ShowLevelCompleteScreen();
    ASSERT_EQ(panel->stoneIconBackgrounds.size(), 3u);
    auto seen = Timeline(3);
    const std::pair<const char*, float> expected[] = {
        {"screen", 1.0f}, {"stone 0", 2.0f}, {"stone 1", 2.2f}, {"stone 2", 2.4f}, {"gold", 2.6f}};
    // The tolerance of one and a half frames, 0.025 s, absorbs frame rounding but is far below the
    // 0.2 s between stones. The presence check comes first because seen[what] would insert a zero
    // for a missing part.
    for (auto& [what, at] : expected) {
        ASSERT_TRUE(seen.count(what)) << what;
        EXPECT_NEAR(seen[what], at, 1.5f * kFrame) << what;
    }
    EXPECT_EQ(Golds(), "30");
    EXPECT_TRUE(DoubleEnabled());
    // The three slots are side by side in the row, the stones inside them.
    auto x = [&](size_t i) { return Centre(*panel->stoneIconBackgrounds[i]).x; };
    EXPECT_LT(x(0), x(1));
    EXPECT_LT(x(1), x(2));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PanelLevelCompleteTest, TheTitleNamesTheLevelJustCompletedAlthoughProgressMovesOn) {
    Progress().SelectedLevel = Progress().Data().CURRENT_LEVEL = 9;
    GiveStones({Constants::StoneType::BLUE});
    hud->GetComponent<UIs::PanelHUD>()->ShowLevelCompleteScreen();
    // Index 9 is shown as level 10. If the title were read from the progress after this line, it
    // would say 11.
    Progress().SelectedLevel = Progress().Data().CURRENT_LEVEL = 10; // the completion advances at once
    Frames(90);
    EXPECT_EQ(Get<engine::Text>(kCard + "Title")->text, "LEVEL 10");
}

TEST_F(PanelLevelCompleteTest, ALevelWithoutGoldShowsZeroWithTheDoubleOfferGreyed) {
    GiveStones({Constants::StoneType::RED});
    hud->GetComponent<UIs::PanelHUD>()->ShowLevelCompleteScreen();
    // About 2.8 s, later than the 2.6 s at which even a level with three stones shows its gold.
    Frames(170);
    EXPECT_EQ(Golds(), "0");
    EXPECT_FALSE(DoubleEnabled());
}

TEST_F(PanelLevelCompleteTest, TheDoubleGoldRewardPaysTheLevelGoldOnce) {
    GiveStones({Constants::StoneType::BLUE});
    UIs::PanelGolds::Instance()->SetGolds(40);
    // The reward must add the level's 40 once more, giving 180; a second payment would give 220.
    Progress().Data().TOTAL_GOLDS = 140; // the completion has paid the level's gold
    hud->GetComponent<UIs::PanelHUD>()->ShowLevelCompleteScreen();
    Frames(170);
    panel->RewardedVideoResult(true); // not asked for: nothing
    EXPECT_EQ(Progress().TotalGolds(), 140);
    panel->WatchAdsForDoubleCubePoints();
    EXPECT_FALSE(DoubleEnabled()); // one try per end screen
    panel->RewardedVideoResult(true);
    panel->RewardedVideoResult(true);
    EXPECT_EQ(Progress().TotalGolds(), 180);
    // Gives the label a second to reach 40 + 40 and to return to its normal size.
    Frames(60);
    EXPECT_EQ(Golds(), "80");
    EXPECT_FLOAT_EQ(Get<engine::Text>(kCard + "Gold/Value")->transform().localScale().x, 1);
}

struct TitleCase {
    bool isFirstStart;
    bool boss;
    bool levelText; // shown at 0.5 s
    bool bossText;  // shown at 3.5 s
};

TEST_F(PanelLevelCompleteTest, TheLevelTitleAndBossWarningShowOnlyOnAFreshStart) {
    // In the third case the boss warning is asked for, but a repeated start suppresses both texts.
    const TitleCase cases[] = {
        {true, true, true, true}, {true, false, true, false}, {false, true, false, false}};
    for (const TitleCase& c : cases) {
        // The cases share one HUD, so texts left on by the previous case are hidden first.
        Find("Level Start/Level Text")->SetActive(false);
        Find("Level Start/Boss Text")->SetActive(false);
        Progress().SelectedLevel = 6;
        Settings().IsLevelFirstStart = c.isFirstStart;
        auto* panels = hud->GetComponent<UIs::PanelHUD>();
        panels->ShowLevelTextAnimation();
        if (c.boss) panels->ShowBossTextAnimation();
        // The checks bracket each moment: frame 28 is 0.47 s and frame 32 is 0.53 s, around 0.5 s.
        // Likewise the totals of 208 and 212 frames lie on both sides of 3.5 s.
        Frames(28);
        EXPECT_FALSE(Find("Level Start/Level Text")->activeSelf());
        Frames(4);
        EXPECT_EQ(Find("Level Start/Level Text")->activeSelf(), c.levelText);
        if (c.levelText) {
            EXPECT_EQ(Get<engine::Text>("Level Start/Level Text/Label")->text, "LEVEL 07");
        }
        Frames(3 * 60 - 4);
        EXPECT_FALSE(Find("Level Start/Boss Text")->activeSelf());
        Frames(4);
        EXPECT_EQ(Find("Level Start/Boss Text")->activeSelf(), c.bossText);
    }
}

} // namespace
} // namespace uitest
