// Advertisements in the game: interstitials at level starts under the play-count, time and
// ads-removed rules; rewarded continues and double gold paying once and only after the countdown;
// the advertisement-continue limit; load back-off; the banner.
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/level/GameControl.h"
#include "game/services/FirebaseControl.h"
#include "game/services/FirebaseEvents.h"
#include "game/ui/ButtonActivator.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelGolds.h"
#include "tests/game/services/ServicesFixture.h"

namespace servicestest {
namespace {

// Plays levels against a simulated advertisement network. Tests that loop over a case table call
// TearDown() and SetUp() themselves, so each case gets a new game; the pairs stay balanced because
// the framework makes the first SetUp() and the last TearDown().
class AdsFlowTest : public ServicesFixture {
  protected:
    bool Shown(const std::string& panel) const { return Get<engine::Animator>(panel)->GetBool("IsShow"); }
    void Die() {
        Player()->Death();
        Frames(30);
    }
    // Watches the rewarded advertisement on screen for `seconds`, then closes it.
    void Watch(float seconds) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Mediation().ShowingFormat(), sdk::AdFormat::Rewarded);
        Seconds(seconds);
        Mediation().CloseAd();
        Frames(5);
    }
};

TEST_F(AdsFlowTest, AnInterstitialComesAtALevelStartOnlyUnderTheRules) {
    struct Case {
        const char* name;
        int playsBefore;
        float secondsSinceStart;
        bool adsRemoved;
        bool disabled;
        bool shown;
    } cases[] = {
        {"a new installation", 0, 40, false, false, false},
        {"the third level start", 2, 40, false, false, false},
        {"the fourth level start", 3, 40, false, false, true},
        {"the fourth, too soon after the start", 3, 20, false, false, false},
        {"ads removed", 3, 40, true, false, false},
        {"the test switch", 3, 40, false, true, false},
    };
    // Rows without an advertisement differ from the fourth-start row in one value each, so each
    // shows one rule at work: 2 earlier plays are too few where 3 are enough, and 20 seconds too
    // short where 40 will do.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartServices();
        Progress().Data().TOTAL_PLAY = c.playsBefore;
        Settings().Data().IS_ADS_REMOVED = c.adsRemoved;
        ADS::AdsControl::Instance()->isDisableInterstitial = c.disabled;
        Seconds(c.secondsSinceStart);
        StartLevel();
        EXPECT_EQ(Mediation().ShowingFormat() == sdk::AdFormat::Interstitial, c.shown);
        EXPECT_EQ(Count("c_interstitial_show"), c.shown ? 1 : 0);
        EXPECT_EQ(Progress().TotalPlay(), c.playsBefore + 1) << "the play is counted either way";
        EXPECT_NE(Player(), nullptr) << "the level starts either way";
        if (c.shown) {
            EXPECT_EQ(engine::Time::timeScale, 0) << "the game waits behind the advertisement";
            // Closing puts the time scale back at once; no frame runs before the check.
            Mediation().CloseAd();
            EXPECT_EQ(engine::Time::timeScale, 1);
        }
    }
}

TEST_F(AdsFlowTest, TheGapBetweenInterstitialsCountsFromTheLastOneClosed) {
    StartServices();
    // Enough plays that the play-count rule can't be what holds an advertisement back.
    Progress().Data().TOTAL_PLAY = 10;
    Seconds(31);
    auto& ads = *ADS::AdsControl::Instance();
    ASSERT_TRUE(ads.ShowInterstitial());
    Seconds(20); // on screen: game time stands still
    Mediation().CloseAd();
    Frames(2);
    EXPECT_EQ(Applovin().adCounter, 0);
    // Counted from the opening, 20 + 10 = 30 seconds would have passed; counted from the close it
    // is 10. The 21 after that make 31, the same wait that was enough at the start.
    Seconds(10);
    EXPECT_FALSE(ads.ShowInterstitial()) << "10 seconds after the last one";
    Seconds(21);
    EXPECT_TRUE(ads.ShowInterstitial());
    Mediation().CloseAd();
}

TEST_F(AdsFlowTest, ARewardedContinuePaysOnceAndOnlyAfterTheCountdown) {
    struct Case {
        const char* name;
        int rewardCallbacks;
        bool adsRemoved; // removes interstitials and the banner, not rewarded advertisements
    } cases[] = {{"a network that rewards once", 1, false},
                 {"a network that rewards twice", 2, false},
                 {"ads removed", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        mediation["rewardCallbacks"] = c.rewardCallbacks;
        StartServices();
        Settings().Data().IS_ADS_REMOVED = c.adsRemoved;
        StartLevel();
        Progress().Data().TOTAL_GOLDS = 0;
        Die();
        ASSERT_TRUE(Shown("Death"));

        Tap(*Find("Death/Content/Card/Ads Continue"));
        Watch(kCountdown - 2); // closed early: nothing
        EXPECT_TRUE(Shown("Death"));
        EXPECT_EQ(Player(), nullptr);
        EXPECT_EQ(Count("c_continue"), 0);

        Seconds(kLatency + 0.1f); // the next one has loaded
        Tap(*Find("Death/Content/Card/Ads Continue"));
        Watch(kCountdown + 0.5f);
        Frames(30);
        EXPECT_FALSE(Shown("Death"));
        ASSERT_NE(Player(), nullptr);
        EXPECT_FALSE(Player()->IsDeath);
        // Stays at 1 when the network calls back twice: one viewing pays one continue.
        EXPECT_EQ(UIs::PanelDeath::Instance()->continueCountWithAds, 1);
        EXPECT_EQ(Count("c_continue"), 1);
        EXPECT_EQ(Count("c_continue_with_ads_00"), 1);
        // This count and the next include the viewing that was closed early, while c_continue
        // above counts only the continue that was paid.
        EXPECT_EQ(Count("c_rewarded_show"), 2);
        EXPECT_EQ(Count("c_reward_ads_CONTINUE_WITH_ADS"), 2);
    }
}

TEST_F(AdsFlowTest, ARewardThatNeverComesLeavesTheDeathPanelWorking) {
    mediation["rewardCallbacks"] = 0;
    StartServices();
    StartLevel();
    Progress().Data().TOTAL_GOLDS = 50;
    Die();
    Tap(*Find("Death/Content/Card/Ads Continue"));
    // The advertisement runs past its countdown, so only the missing callback keeps the reward
    // back.
    Watch(kCountdown + 1);
    EXPECT_TRUE(Shown("Death"));
    Tap(*Find("Death/Content/Card/Gold Continue"));
    Frames(30);
    ASSERT_NE(Player(), nullptr);
    // The gold continue costs 10 of the 50, and the viewing without a reward has taken nothing.
    EXPECT_EQ(Progress().TotalGolds(), 40);
    EXPECT_EQ(Count("c_continue_with_golds_00"), 1);
}

TEST_F(AdsFlowTest, TheAdvertisementContinueLimitComesFromTheRemoteConfiguration) {
    std::string file = root + "/remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // StartServices() is given its path.
    std::ofstream(file) << R"({"watch_ads_count_for_death_continue_android": 2})";
    StartServices(file);
    AwaitRemoteConfig();
    ASSERT_EQ(Settings().WatchAdsCountForDeathContinue(), 2);
    StartLevel();
    auto* adsButton = Get<UIs::ButtonActivator>("Death/Content/Card/Ads Continue");
    for (int continueNumber = 1; continueNumber <= 2; ++continueNumber) {
        SCOPED_TRACE(continueNumber);
        Die();
        ASSERT_TRUE(adsButton->IsEnabled());
        Tap(*Find("Death/Content/Card/Ads Continue"));
        Watch(kCountdown + 0.5f);
        Frames(30);
        ASSERT_NE(Player(), nullptr);
        // The next advertisement needs its load time before the button can be used in the next
        // round.
        Seconds(kLatency + 0.1f);
    }
    EXPECT_FALSE(adsButton->IsEnabled()) << "after the second of two";
}

TEST_F(AdsFlowTest, DoubleGoldPaysTheLevelsGoldOnceMore) {
    mediation["rewardCallbacks"] = 2;
    StartServices();
    StartLevel();
    Progress().Data().TOTAL_GOLDS = 0;
    MovePlayerTo(3);
    MovePlayerTo(6);
    MovePlayerTo(12);
    Seconds(4);
    EXPECT_EQ(Progress().TotalGolds(), 10);
    Tap(*Find("Level Complete/Background/Card/Double"));
    Watch(kCountdown + 0.5f);
    Seconds(2);
    // The level gave 10 and the advertisement gives the same 10 again; the network's second
    // callback must not make it 30.
    EXPECT_EQ(Progress().TotalGolds(), 20);
    EXPECT_EQ(Get<engine::Text>("Level Complete/Background/Card/Gold/Value")->text, "20");
    EXPECT_EQ(Count("c_reward_ads_DOUBLE_GOLD_LEVEL_END"), 1);
    Tap(*Find("Level Complete/Background/Card/Double"));
    Frames(5);
    EXPECT_FALSE(Mediation().IsShowingFullscreen()) << "one offer per end screen";
}

TEST_F(AdsFlowTest, LoadFailuresBackOffByDoublingUpToSixtyFourSeconds) {
    mediation["fillRate"] = 0;
    // With no latency each reload fails as soon as it is tried, so the time between two failures
    // is the delay alone.
    mediation["loadLatency"] = 0;
    StartServices();
    std::vector<double> reloads; // game time of each reload's failure
    int attempts = Applovin().interstitialRetryAttempt;
    // The first load has already failed by the time StartServices() returns, so the list begins
    // with the second failure.
    ASSERT_EQ(attempts, 1);
    // Failures fall about 2, 6, 14, 30 and 62 seconds after the first, so 65 seconds hold the five
    // needed for four differences; a sixth would need another 64.
    for (int frame = 0; frame < 65 * 60; ++frame) {
        Frames(1);
        if (Applovin().interstitialRetryAttempt != attempts) {
            attempts = Applovin().interstitialRetryAttempt;
            reloads.push_back(engine::Time::time);
        }
    }
    ASSERT_GE(reloads.size(), 5u);
    double expected[] = {4, 8, 16, 32};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(reloads[i + 1] - reloads[i], expected[i], 0.05) << "after failure " << i + 2;
    // The delay is 2 to the power of the attempt, held at 64 from the sixth on: attempt 5 gives
    // 32, attempts 6 and 9 both 64.
    for (auto [attempt, delay] : {std::pair{1, 2.0f}, {5, 32.0f}, {6, 64.0f}, {9, 64.0f}})
        EXPECT_EQ(ADS::ApplovinControl::RetryDelay(attempt), delay) << attempt;

    // This result waits for the reload due 64 seconds after the last failure. Part of that time
    // has already gone by, so 64 more seconds reach it.
    Mediation().QueueLoadResult(sdk::AdFormat::Interstitial, std::nullopt);
    Seconds(64);
    EXPECT_EQ(Applovin().interstitialRetryAttempt, 0) << "a success resets the sequence";
}

TEST_F(AdsFlowTest, TheBannerShowsOnceLoadedAndHidesForTheSettings) {
    struct Case {
        const char* name;
        bool adsRemoved;
        bool shown;
    } cases[] = {{"ads on", false, true}, {"ads removed", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartServices();
        Settings().Data().IS_ADS_REMOVED = c.adsRemoved;
        StartLevel();
        Seconds(1);
        EXPECT_EQ(Mediation().IsBannerShowing(), c.shown);
        ADS::AdsControl::Instance()->HideBanner(true);
        EXPECT_FALSE(Mediation().IsBannerShowing());
        // Ending the hiding must not bring up a banner that the settings forbid, so the result
        // depends on the case.
        ADS::AdsControl::Instance()->HideBanner(false);
        EXPECT_EQ(Mediation().IsBannerShowing(), c.shown);
    }
}

TEST_F(AdsFlowTest, EveryImpressionReportsItsRevenueTwice) {
    StartServices();
    Seconds(1);
    ADS::AdsControl::Instance()->ShowBanner();
    Frames(2);
    auto events = sdk::Analytics::ReadEvents(engine::DataPath::Get());
    // Has to stop the test on a wrong count, since both events are indexed below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "custom_ad_impression");
    // Compared as one string, so the order of the keys counts too; ad_format is empty in this
    // event and BANNER in the next.
    EXPECT_EQ(events[0].parameters, R"({"ad_platform":"AppLovin","ad_source":"House Network",)"
                                    R"("ad_unit_name":"b0eb53f16947ccf2","ad_format":"","value":0.001,)"
                                    R"("currency":"USD"})");
    EXPECT_EQ(events[1].name, "ad_impression");
    EXPECT_NE(events[1].parameters.find(R"("ad_format":"BANNER")"), std::string::npos);
}

TEST_F(AdsFlowTest, TheNextScenesCopiesOfTheServicesStepAsideAndNothingStartsTwice) {
    StartServices();
    Seconds(1);
    ASSERT_TRUE(Mediation().IsBannerShowing());
    ADS::AdsControl* first = ADS::AdsControl::Instance();
    // A lower value at the end would mean that the count had started again.
    int counted = Applovin().adCounter;
    for (const char* path : {"services/Ads", "services/Firebase", "services/Facebook"})
        Load(path);
    StartLevel(); // the game scene asks the ads through whichever copy it finds first
    EXPECT_EQ(rt->FindObjectsOfType<ADS::AdsControl>().size(), 1u);
    EXPECT_EQ(rt->FindObjectsOfType<FirebaseGame::FirebaseControl>().size(), 1u);
    EXPECT_EQ(ADS::AdsControl::Instance(), first);
    EXPECT_GE(Applovin().adCounter, counted) << "one counter, still running";
    EXPECT_TRUE(Mediation().IsBannerShowing());
    EXPECT_EQ(rt->FindObjectsOfType<sdk::AdMediation>().size(), 1u);
    // The message after << is built only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace servicestest
