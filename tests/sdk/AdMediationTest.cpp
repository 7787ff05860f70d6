// The mediation stand-in as the game sees it: loads answered after their latency by fill rate or
// script, full-screen advertisements that cover the game and pay only after their countdown, the
// banner, revenue on every impression.
#include "sdk/ads/AdMediation.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "sdk/ads/AdScreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Drives the mediation through its public calls and checks the callbacks it answers with, as plain
// strings in order. Fresh builds the runtime and scripted input, Start configures, hooks up and
// initialises the mediation, and Loaded goes on until an interstitial and a rewarded advertisement
// have been requested and answered. Answers arrive in later frames, so a test steps the runtime
// between a call and its check. Many tests empty `calls` first, so that only the step under test
// is left in it.
constexpr const char* kKey =
    "u8jzPde0IgxLd6GncfBAepfJBd0Kh8oOOL8dKLzd_ocJ2isAjIhKtJ0RlgLKOmxgJTeKdNnFRIBXuDL7DxtpYl";
constexpr const char* kInter = "729fae923d5a4fd1";
constexpr const char* kRewarded = "2aabfe228f219e9c";
constexpr const char* kBanner = "b0eb53f16947ccf2";
constexpr float kFrame = 1.0f / 60;

class AdMediationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        Fresh();
    }
    // Screen size and time scale are static and would leak into the next test. The runtime goes
    // first, while the values it ran with still stand.
    void TearDown() override {
        rt.reset();
        engine::Time::timeScale = 1;
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
    }
    // A new run: a new runtime, so a new mediation.
    void Fresh() {
        // The old runtime is destroyed before the new one is built; assigning directly would have
        // both alive for a moment.
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        input = std::make_shared<engine::ScriptedInputSource>();
        rt->GetSystem<engine::InputSystem>().SetSource(input);
        calls.clear();
        revenue.clear();
    }
    // An initialised mediation with this config; every callback is written into `calls`.
    sdk::AdMediation& Start(sdk::AdMediationConfig config = {}) {
        sdk::AdMediation& m = sdk::AdMediation::Get();
        m.Configure(config);
        // One set of handlers serves all three formats. The name is copied into each lambda,
        // because the loop variables are gone by the time a callback runs.
        for (auto [events, name] :
             {std::pair{&m.interstitialEvents, "inter"}, std::pair{&m.rewardedEvents, "rewarded"},
              std::pair{&m.bannerEvents, "banner"}}) {
            std::string n = name;
            events->onLoaded = [this, n](auto&, auto&) { calls.push_back(n + " loaded"); };
            events->onLoadFailed = [this, n](auto&, sdk::AdErrorCode c) {
                calls.push_back(n + " failed " + sdk::AdErrorCodeName(c));
            };
            events->onDisplayed = [this, n](auto&, auto&) { calls.push_back(n + " displayed"); };
            events->onDisplayFailed = [this, n](auto&, sdk::AdErrorCode c, auto&) {
                calls.push_back(n + " display failed " + sdk::AdErrorCodeName(c));
            };
            events->onHidden = [this, n](auto&, auto&) { calls.push_back(n + " hidden"); };
            events->onRevenuePaid = [this, n](auto&, const sdk::AdInfo& info) {
                calls.push_back(n + " revenue");
                revenue.push_back(info);
            };
            events->onRewardReceived = [this, n](auto&, auto&) { calls.push_back(n + " reward"); };
            events->onClicked = [this, n](auto&, auto&) { calls.push_back(n + " clicked"); };
        }
        // The key has to be set before InitializeSdk, which judges it. The frame after that
        // delivers the answer, so `calls` already holds "initialised" when Start returns with the
        // good key.
        m.SetSdkKey(kKey);
        m.SetInitializedCallback([this](const sdk::SdkConfiguration&) { calls.push_back("initialised"); });
        m.InitializeSdk();
        Seconds(kFrame);
        return m;
    }
    void Seconds(float s) {
        // The small tolerance keeps rounding in the running sum from adding a frame:
        // Seconds(kFrame) is exactly one step, Seconds(2 * kFrame) exactly two.
        for (float t = 0; t < s - 1e-4f; t += kFrame)
            rt->Step(kFrame);
    }
    sdk::AdMediation& Loaded(sdk::AdMediationConfig config = {}) {
        sdk::AdMediation& m = Start(config);
        m.LoadInterstitial(kInter);
        m.LoadRewardedAd(kRewarded);
        // Two frames beyond the latency leave room for the answers to be delivered; they are then
        // cleared, so a test starts with an empty list.
        Seconds(config.loadLatency + 2 * kFrame);
        calls.clear();
        return m;
    }
    // Press and release fall in separate frames. The frame number is read again after the first
    // step, so the release is scheduled for the frame about to run.
    void TapAt(engine::Vector2 p) {
        input->Add(input->frame(), engine::InputEvent::FingerDown(0, p));
        rt->Step(kFrame);
        input->Add(input->frame(), engine::InputEvent::FingerUp(0, p));
        rt->Step(kFrame);
    }
    static engine::Vector2 Centre(const engine::GameObject& go) {
        engine::ScreenRect r = go.GetComponent<engine::RectTransform>()->GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<engine::ScriptedInputSource> input;
    std::vector<std::string> calls;
    std::vector<sdk::AdInfo> revenue;
};

TEST_F(AdMediationTest, InitialisationNeedsAWellFormedKeyAndAnswersInALaterFrame) {
    // Each bad key differs from the good one in a single way: nothing in it, its first character
    // missing, or its fourth replaced by a dash.
    struct Case {
        const char* name;
        std::string key;
        bool initialises;
    } cases[] = {
        {"the configured key", kKey, true},
        {"empty", "", false},
        {"one character short", std::string(kKey).substr(1), false},
        {"a forbidden character", std::string(kKey).replace(3, 1, "-"), false},
    };
    for (const Case& c : cases) {
        Fresh();
        sdk::AdMediation& m = sdk::AdMediation::Get();
        bool called = false;
        m.SetSdkKey(c.key);
        m.SetInitializedCallback(
            [&](const sdk::SdkConfiguration& conf) { called = conf.isSuccessfullyInitialized; });
        m.InitializeSdk();
        EXPECT_FALSE(called) << c.name << ": never within the call";
        rt->Step(kFrame);
        EXPECT_EQ(called, c.initialises) << c.name;
        EXPECT_EQ(m.IsInitialized(), c.initialises) << c.name;
    }
}

TEST_F(AdMediationTest, LoadsAnswerAfterTheirLatencyAsScriptedOrByFillRate) {
    struct Case {
        const char* name;
        float fillRate;
        // Each entry answers one load, in order: an error code fails it and nullopt fills it. With
        // a fill rate of 1, the timeout can only come from the script.
        std::vector<std::optional<sdk::AdErrorCode>> script;
        std::vector<std::string> expected; // one load after another
    } cases[] = {
        {"always fills", 1, {}, {"inter loaded", "inter loaded"}},
        {"never fills", 0, {}, {"inter failed NoFill", "inter failed NoFill"}},
        {"the script wins over the rate",
         1,
         {sdk::AdErrorCode::NetworkTimeout, std::nullopt},
         {"inter failed NetworkTimeout", "inter loaded"}},
    };
    for (const Case& c : cases) {
        Fresh();
        calls.clear();
        sdk::AdMediationConfig config;
        config.fillRate = c.fillRate;
        config.loadLatency = 1;
        sdk::AdMediation& m = Start(config);
        for (auto& r : c.script)
            m.QueueLoadResult(sdk::AdFormat::Interstitial, r);
        // Drops "initialised", so that the size of `calls` counts load answers alone.
        calls.clear();
        for (size_t i = 0; i < c.expected.size(); ++i) {
            m.LoadInterstitial(kInter);
            // The latency is 1 s: after 0.9 s nothing may have come, and after 1.1 s exactly one
            // answer must have.
            Seconds(0.9f);
            EXPECT_EQ(calls.size(), i) << c.name << ": not before the latency";
            Seconds(0.2f);
            ASSERT_EQ(calls.size(), i + 1) << c.name;
            EXPECT_EQ(calls[i], c.expected[i]) << c.name;
            // A filled advertisement is used up before the next load, so that each round starts
            // with none ready. The resize cuts off what showing and closing reported and keeps the
            // i + 1 load answers.
            if (m.IsInterstitialReady(kInter)) {
                m.ShowInterstitial(kInter);
                m.CloseAd();
                Seconds(kFrame);
                calls.resize(i + 1);
            }
        }
    }
}

TEST_F(AdMediationTest, FillDecisionsRepeatWithTheSeed) {
    // Plays 24 loads at an even chance and writes one character for each: F for filled, a dash for
    // not.
    auto run = [this](uint64_t seed) {
        Fresh();
        calls.clear();
        sdk::AdMediationConfig config;
        config.fillRate = 0.5f;
        config.loadLatency = 0;
        config.seed = seed;
        sdk::AdMediation& m = Start(config);
        std::string outcomes;
        for (int i = 0; i < 24; ++i) {
            calls.clear();
            m.LoadInterstitial(kInter);
            Seconds(2 * kFrame);
            outcomes += m.IsInterstitialReady(kInter) ? 'F' : '-';
            // Without showing and closing it, a filled advertisement would still be ready in the
            // next round and hide that round's own outcome.
            if (m.IsInterstitialReady(kInter)) {
                m.ShowInterstitial(kInter);
                m.CloseAd();
                Seconds(kFrame);
            }
        }
        return outcomes;
    };
    std::string first = run(7);
    EXPECT_EQ(run(7), first);
    // Both outcomes must occur, or a mediation that always gave the same answer would pass the
    // comparison of the two runs.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
}

TEST_F(AdMediationTest, ARewardedAdvertisementPaysOnlyWhenClosedAfterItsCountdown) {
    struct Case {
        const char* name;
        // Seconds between the display and the close, against a countdown of 5: 2 is too early, 5.2
        // and 6 are past it. `rewardCallbacks` then sets how often an earned reward is reported.
        float watched;
        int rewardCallbacks;
        std::vector<std::string> expected;
    } cases[] = {
        {"closed early", 2, 1, {"rewarded hidden"}},
        {"watched to the end", 5.2f, 1, {"rewarded reward", "rewarded hidden"}},
        {"a network that drops the reward", 6, 0, {"rewarded hidden"}},
        {"a network that repeats the reward",
         6,
         2,
         {"rewarded reward", "rewarded reward", "rewarded hidden"}},
    };
    for (const Case& c : cases) {
        Fresh();
        calls.clear();
        sdk::AdMediationConfig config;
        config.rewardedSeconds = 5;
        config.rewardCallbacks = c.rewardCallbacks;
        sdk::AdMediation& m = Loaded(config);
        // A scale other than 1 shows that closing restores the earlier value and does not simply
        // set 1.
        engine::Time::timeScale = 0.5f;
        m.ShowRewardedAd(kRewarded, "death");
        EXPECT_EQ(engine::Time::timeScale, 0) << c.name << ": the game stops behind the advertisement";
        Seconds(kFrame);
        EXPECT_EQ(calls, (std::vector<std::string>{"rewarded displayed", "rewarded revenue"})) << c.name;
        // The game's time scale is 0 here, yet the countdown must go on, so it has to run in
        // unscaled time.
        Seconds(c.watched);
        calls.clear();
        m.CloseAd();
        EXPECT_EQ(engine::Time::timeScale, 0.5f) << c.name << ": the game's own time scale comes back";
        EXPECT_TRUE(calls.empty()) << c.name << ": callbacks come in a later frame";
        Seconds(kFrame);
        // The reward comes before the hidden callback, so a game may decide in the latter whether
        // the player has earned it.
        EXPECT_EQ(calls, c.expected) << c.name;
        EXPECT_FALSE(m.IsRewardedAdReady(kRewarded)) << c.name << ": shown once, loaded again to show again";
        // Fresh does not touch the time scale, so it is put back here before the next case loads.
        engine::Time::timeScale = 1;
    }
}

TEST_F(AdMediationTest, TheAdScreenCoversTheGameAndClosesFromItsButton) {
    sdk::AdMediation& m = Loaded();
    m.ShowInterstitial(kInter);
    Seconds(kFrame);
    auto* screen = rt->FindObjectOfType<sdk::AdScreen>();
    ASSERT_NE(screen, nullptr);
    auto canvases = engine::UISystem::Get().rootCanvases();
    ASSERT_FALSE(canvases.empty());
    // Root canvases are listed in drawing order, so the last one lies on top.
    EXPECT_EQ(&canvases.back()->gameObject(), &screen->gameObject()) << "drawn over every other canvas";

    calls.clear();
    TapAt(Centre(screen->adButton->gameObject()));
    // A click is reported and nothing else: the advertisement stays open, and the next tap finds
    // the close button on the same screen.
    EXPECT_EQ(calls, (std::vector<std::string>{"inter clicked"}));
    TapAt(Centre(screen->closeButton->gameObject()));
    Seconds(kFrame);
    EXPECT_FALSE(m.IsShowingFullscreen());
    EXPECT_EQ(rt->FindObjectOfType<sdk::AdScreen>(), nullptr);
    EXPECT_EQ(calls.back(), "inter hidden");
}

TEST_F(AdMediationTest, ShowingWhatIsNotReadyFailsToDisplay) {
    sdk::AdMediation& m = Start();
    m.ShowInterstitial(kInter);
    Seconds(kFrame);
    EXPECT_EQ(calls.back(), "inter display failed FullscreenAdNotReady");
    EXPECT_FALSE(m.IsShowingFullscreen());
    // A refused show must leave the game running; were the time scale set to 0, no close would
    // follow to restore it.
    EXPECT_EQ(engine::Time::timeScale, 1);

    m.LoadInterstitial(kInter);
    m.LoadRewardedAd(kRewarded);
    Seconds(1);
    // The rewarded show follows in the same frame, while the interstitial is up. It is refused,
    // but its loaded advertisement is not used up.
    m.ShowInterstitial(kInter);
    m.ShowRewardedAd(kRewarded);
    Seconds(kFrame);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewarded display failed FullscreenAdAlreadyShowing"),
              calls.end());
    EXPECT_TRUE(m.IsRewardedAdReady(kRewarded)) << "still there for later";
    m.CloseAd();
}

TEST_F(AdMediationTest, AnAutoClosingAdvertisementStillRunsItsCountdown) {
    sdk::AdMediationConfig config;
    // Closing after 0 s would end it at once, but the 3 s countdown holds it open: still showing
    // at 2.5 s, closed and paid by 3.5 s.
    config.autoCloseSeconds = 0;
    config.rewardedSeconds = 3;
    sdk::AdMediation& m = Loaded(config);
    m.ShowRewardedAd(kRewarded);
    Seconds(2.5f);
    EXPECT_TRUE(m.IsShowingFullscreen());
    Seconds(1);
    EXPECT_FALSE(m.IsShowingFullscreen());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewarded reward"), calls.end());
}

TEST_F(AdMediationTest, TheBannerShowsAtTheTopLeftOnceLoadedAndEachShowIsAnImpression) {
    sdk::AdMediation& m = Start();
    m.CreateBanner(kBanner, sdk::BannerPosition::TopLeft);
    m.ShowBanner(kBanner); // asked before it has loaded: shown when it has
    EXPECT_FALSE(m.IsBannerShowing());
    Seconds(1);
    EXPECT_TRUE(m.IsBannerShowing());
    m.HideBanner(kBanner);
    EXPECT_FALSE(m.IsBannerShowing());
    m.ShowBanner(kBanner);
    Seconds(kFrame);
    // One impression from the show that waited for the load, one from the show after hiding. The
    // load alone counts for nothing.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "banner revenue"), 2);
    ASSERT_FALSE(revenue.empty());
    EXPECT_EQ(revenue.back().adUnitIdentifier, kBanner);
    EXPECT_EQ(revenue.back().adFormat, "BANNER");
    EXPECT_GT(revenue.back().revenue, 0);

    engine::GameObject* strip = rt->Find("Banner");
    ASSERT_NE(strip, nullptr);
    engine::ScreenRect r = strip->GetComponent<engine::RectTransform>()->GetScreenRect();
    // Screen y grows upwards, so the strip's top edge, y plus height, has to meet the screen's
    // height.
    EXPECT_NEAR(r.x, 0, 0.5f);
    EXPECT_NEAR(r.y + r.height, engine::Screen::height, 0.5f);
}

TEST_F(AdMediationTest, BadUnitsAndCallsBeforeInitialisationFailToLoad) {
    sdk::AdMediation& m = sdk::AdMediation::Get();
    // Only this one callback is hooked up, without Start, because the first load has to come
    // before initialisation.
    m.interstitialEvents.onLoadFailed = [this](auto&, sdk::AdErrorCode c) {
        calls.push_back(sdk::AdErrorCodeName(c));
    };
    m.LoadInterstitial(kInter);
    rt->Step(kFrame);
    m.SetSdkKey(kKey);
    m.InitializeSdk();
    rt->Step(kFrame);
    // The unit of kInter in capital letters is refused, as is an empty one: the identifier must be
    // in lower case.
    m.LoadInterstitial("729FAE923D5A4FD1");
    m.LoadInterstitial("");
    rt->Step(kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"NotInitialized", "InvalidAdUnit", "InvalidAdUnit"}));
}

// Numbers out of range move to the nearest limit: 7 becomes 1, -3 becomes 0, 9 becomes 2. A value
// of the wrong type keeps the default, an unknown error name becomes NoFill, and an unknown key is
// ignored.
TEST(AdMediationConfigTest, HostileValuesAreClampedOrRefused) {
    auto config = sdk::AdMediationConfig::FromJson(nlohmann::json::parse(
        R"({"fillRate": 7, "loadLatency": -3, "rewardedSeconds": "long", "failureCode": "Explode",
            "rewardCallbacks": 9, "surprise": 1})"));
    EXPECT_EQ(config.fillRate, 1);
    EXPECT_EQ(config.loadLatency, 0);
    EXPECT_EQ(config.rewardedSeconds, sdk::AdMediationConfig{}.rewardedSeconds);
    EXPECT_EQ(config.failureCode, sdk::AdErrorCode::NoFill);
    EXPECT_EQ(config.rewardCallbacks, 2);
}

} // namespace
