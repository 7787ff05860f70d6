/*
 * Drives the death panel through the loaded HUD and checks what a continue costs, when the
 * continue buttons grey out and where skipping a level leads. A test first sets the player's gold
 * or level, calls Die() to open the panel, then taps a button or calls the panel directly. Results
 * are read from the progress data, the buttons and the recreate flag of GameControl. The panel's
 * counts of continues carry over from one death to the next inside a test, so the order of the
 * deaths matters.
 */
#include "game/ui/PanelDeath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Scenes.h"
#include "game/level/GameControl.h"
#include "game/ui/ButtonActivator.h"
#include "tests/game/ui/HudFixture.h"

namespace uitest {
namespace {

const std::string kCard = "Death/Content/Card/";

class PanelDeathTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        control = rt->CreateObject("Game Control")->AddComponent<Game::GameControl>();
        control->SetEnabled(false); // no level to play here
        ShowHUD();
        panel = UIs::PanelDeath::Instance();
        goldButton = Find(kCard + "Gold Continue");
        adsButton = Find(kCard + "Ads Continue");
    }
    // A death: the panel opens and its show animation settles.
    void Die() {
        // Opening goes through PanelHUD, as in play. The 30 frames are half a second at 60 frames
        // a second, so taps come after the animation.
        hud->GetComponent<UIs::PanelHUD>()->ShowPanelDeath(true);
        Frames(30);
    }
    bool Enabled(engine::GameObject* button) const {
        return button->GetComponent<engine::Button>()->interactable;
    }
    float Alpha(engine::GameObject* button) const { return button->GetComponent<engine::Image>()->color.a; }
    std::string Price() const { return Get<engine::Text>(kCard + "Gold Continue/Price")->text; }

    Game::GameControl* control = nullptr;
    UIs::PanelDeath* panel = nullptr;
    engine::GameObject *goldButton = nullptr, *adsButton = nullptr;
};

TEST_F(PanelDeathTest, TheGoldPriceDoublesWithEachGoldContinueAndTheButtonGreysOutBelowIt) {
    Progress().Data().TOTAL_GOLDS = 35;
    struct Step {
        const char* price;
        int goldAfter;
        bool enabled;
    };
    // Starting from 35 gold: paying 10 leaves 25, paying 20 leaves 5, and the price of 40 is then
    // out of reach, so the third step expects a grey button and unchanged gold.
    const Step steps[] = {{"10", 25, true}, {"20", 5, true}, {"40", 5, false}};
    for (const Step& s : steps) {
        Die();
        EXPECT_EQ(Price(), s.price);
        // Read before the tap, so the label has to show the gold as it was before this payment.
        EXPECT_EQ(Get<engine::Text>(kCard + "Total")->text,
                  "Total Golds: " + std::to_string(Progress().TotalGolds()));
        EXPECT_EQ(Enabled(goldButton), s.enabled) << s.price;
        EXPECT_FLOAT_EQ(Alpha(goldButton), s.enabled ? 1.0f : 0.3f);
        // The tap is sent even when the button is grey, which shows that a greyed button takes no
        // gold.
        Tap(*goldButton);
        EXPECT_EQ(Progress().TotalGolds(), s.goldAfter) << s.price;
    }
    EXPECT_EQ(panel->continueCountWithGolds, 2);
    EXPECT_TRUE(control->IsNorixRecreate());
}

TEST_F(PanelDeathTest, ALevelWithoutContinuesGreysBothContinueButtons) {
    // Far more than the first price of 10, so a lack of gold cannot be the reason for a grey
    // button.
    Progress().Data().TOTAL_GOLDS = 500;
    hud->GetComponent<UIs::PanelHUD>()->SetContinueOn(false);
    // The second round checks that the setting outlasts closing and reopening the panel.
    for (int death = 0; death < 2; ++death) {
        Die();
        for (engine::GameObject* button : {goldButton, adsButton}) {
            EXPECT_FALSE(Enabled(button)) << button->name;
            EXPECT_FLOAT_EQ(Alpha(button), 0.3f);
        }
        Tap(*goldButton);
        EXPECT_EQ(Progress().TotalGolds(), 500);
        EXPECT_FALSE(control->IsNorixRecreate());
        EXPECT_TRUE(Enabled(Find(kCard + "Restart")) && Enabled(Find(kCard + "Home")));
        // No continue has closed the panel in this test, so it is closed by hand before the next
        // death opens it again.
        panel->ShowPanelDeath(false);
    }
}

TEST_F(PanelDeathTest, ASecondTapWhileThePanelClosesNeitherPaysNorContinuesAgain) {
    Progress().Data().TOTAL_GOLDS = 100;
    Die();
    // Two taps in one frame, then more while the panel slides away.
    Frame({engine::InputEvent::FingerDown(0, Centre(*goldButton)),
           engine::InputEvent::FingerDown(1, Centre(*goldButton))});
    Frame({engine::InputEvent::FingerUp(0, Centre(*goldButton)),
           engine::InputEvent::FingerUp(1, Centre(*goldButton))});
    // These calls bypass the buttons, so the panel itself has to turn them down while it closes.
    panel->UseGoldsForContinue();
    panel->RewardedVideoResult(true);
    panel->SkipLevel();
    EXPECT_EQ(Progress().TotalGolds(), 90);
    EXPECT_EQ(panel->continueCountWithGolds, 1);
    EXPECT_EQ(panel->continueCountWithAds, 0);
    EXPECT_EQ(Progress().SelectedLevel, 0);
    // The next death asks the doubled price once.
    Die();
    // One counted continue doubles 10 to 20; a second one slipping through would have made it 40.
    EXPECT_EQ(Price(), "20");
}

// The skip button (a test switch) plays the next level; skipping the last one ends the game, so the
// player goes to the menu instead of into a game scene with no level.
struct SkipCase {
    const char* name;
    // Levels count from zero, so 59 is the sixtieth and last, and a frontier of 60 means that all
    // are completed.
    int frontier, played;
    int selectedAfter;
    Constants::Scenes scene;
};
// GoogleTest finds this by argument type and prints the case's name on a failure instead of its
// raw bytes.
void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

const SkipCase kSkipCases[] = {{"AnEarlyLevel", 12, 12, 13, Constants::Scenes::GAME},
                               {"TheLastButOne", 58, 58, 59, Constants::Scenes::GAME},
                               {"TheLastLevel", 59, 59, 60, Constants::Scenes::MENU},
                               {"TheLastLevelReplayed", 60, 59, 60, Constants::Scenes::MENU}};

// The fixture already is a test class, so only the parameter interface is added; deriving from
// TestWithParam as well would bring in testing::Test twice.
class PanelDeathSkipTest : public PanelDeathTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(PanelDeathSkipTest, SkippingLeadsToTheNextLevelOrAfterTheLastToTheMenu) {
    const SkipCase& c = GetParam();
    Progress().Data().CURRENT_LEVEL = c.frontier;
    Progress().SelectedLevel = c.played;
    Die();
    panel->SkipLevel();
    Frames(1);
    EXPECT_EQ(Progress().SelectedLevel, c.selectedAfter);
    EXPECT_EQ(rt->activeSceneIndex(), static_cast<int>(c.scene));
}

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Progress, PanelDeathSkipTest, testing::ValuesIn(kSkipCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct AdsCase {
    int allowed; // WatchAdsCountForDeathContinue
    int continues;
    bool enabledAfter;
};

TEST_F(PanelDeathTest, TheAdvertisementContinueGreysOutAfterTheAllowedNumber) {
    // A limit of 0 or -1 leaves the button on after two continues, so neither acts as a limit.
    // With 3 allowed, the second continue keeps the button and the third greys it.
    const AdsCase cases[] = {{1, 1, false}, {0, 2, true}, {-1, 2, true}, {3, 2, true}, {3, 3, false}};
    for (const AdsCase& c : cases) {
        // The cases share one panel, so the count and the button left by the previous case are
        // reset first.
        panel->continueCountWithAds = 0;
        panel->SetContinueWithAdsButton(true);
        Settings().RemoteConfigs().WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = c.allowed;
        for (int i = 0; i < c.continues; ++i) {
            Die();
            panel->RewardedVideoResult(true);
        }
        EXPECT_EQ(panel->continueCountWithAds, c.continues);
        EXPECT_EQ(Enabled(adsButton), c.enabledAfter) << c.allowed << " allowed, " << c.continues << " used";
    }
}

TEST_F(PanelDeathTest, AnAdvertisementClosedEarlyChangesNothing) {
    Die();
    panel->WatchAdsForContinue(); // no ads service in this scene: nothing comes back
    // A false result must not use up anything: no count, no continue, and the button stays usable.
    panel->RewardedVideoResult(false);
    EXPECT_EQ(panel->continueCountWithAds, 0);
    EXPECT_FALSE(control->IsNorixRecreate());
    EXPECT_TRUE(Enabled(adsButton));
    panel->RewardedVideoResult(true); // a later reward still continues
    EXPECT_TRUE(control->IsNorixRecreate());
}

} // namespace
} // namespace uitest
