/*
 * Drives the mediation SDK through callbacks. Start leads to Initialize, and only when the SDK
 * reports itself ready are the handlers of the three formats set and their first loads requested.
 * From then on the interstitial and rewarded handlers keep one cycle going: a failed load is
 * retried after a delay, and a closed or undisplayed advertisement is replaced by a new load.
 * Rewards and banner readiness go back to AdsControl, and paid impressions from each format end in
 * the same revenue report.
 */
#include "game/services/ApplovinControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/services/AdsControl.h"
#include "game/services/FirebaseEvents.h"
#include "game/services/ServicesConfig.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/Analytics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ADS {

namespace {

sdk::AdMediation& Mediation() {
    return sdk::AdMediation::Get();
}
const ServicesConfig& Config() {
    return ServicesConfig::Get();
}

// Shared by both revenue events so that their parameter names stay the same; the platform and
// currency are fixed, and the callers choose what fills the rest.
std::vector<sdk::AnalyticsParameter> ImpressionParameters(const std::string& source, const std::string& unit,
                                                          const std::string& format, double revenue) {
    return {{"ad_platform", std::string("AppLovin")},
            {"ad_source", source},
            {"ad_unit_name", unit},
            {"ad_format", format},
            {"value", revenue},
            {"currency", std::string("USD")}};
}

} // namespace

void ApplovinControl::Describe(engine::TypeBuilder<ApplovinControl>& b) {
    b.Field("admobTest", &ApplovinControl::admobTest)
        .Op("LoadInterstitial", &ApplovinControl::LoadInterstitial)
        .Op("LoadRewardedAd", &ApplovinControl::LoadRewardedAd);
}

// Two to the power of the attempt: 1 gives 2 seconds, 3 gives 8, and 6 or more gives 64. The clamp
// also turns a negative attempt into 0, which gives 1 second.
float ApplovinControl::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, MAX_RETRY_EXPONENT)));
}

// Read again at each request, so a changed setting applies to the next interstitial.
int ApplovinControl::InterstitialAdsShowDuration() const {
    return Tarn::DefaultDataControl::Instance()->InterstitialAdsDuration();
}

void ApplovinControl::Awake() {
    adsControl = GetComponent<AdsControl>();
}

// The comparison waits for Start because AdsControl registers its instance in its own Awake.
// Without it a second copy would initialise the SDK again and replace the callbacks.
void ApplovinControl::Start() {
    // The copy on a second ads object destroys itself with its object.
    if (!adsControl || AdsControl::Instance() != adsControl.get()) return;
    StartRoutine(Counter());
    Initialize();
}

engine::Routine ApplovinControl::Counter() {
    while (true) {
        // Waits first, so the counter reaches 1 after a full second; it starts at 0, which makes
        // the first interstitial of a run wait the whole interval too.
        co_await engine::Seconds(1);
        adCounter += 1;
    }
}

// The configuration, the callback and the key are all in place before InitializeSdk, so the ready
// report finds its handler however soon it comes.
void ApplovinControl::Initialize() {
    sdk::AdMediation& mediation = Mediation();
    mediation.Configure(sdk::AdMediationConfig::FromJson(Config().mediation));
    // The mediation object keeps the callback and may run it after this component is gone, so a
    // Ref is captured and tested on each call instead of using a bare this.
    engine::Ref<ApplovinControl> self = this;
    mediation.SetInitializedCallback([self](const sdk::SdkConfiguration&) {
        if (self) self->OnSdkInitialized();
    });
    // Verbose logging is optional: an exception here is logged and the start-up goes on.
    try {
        mediation.SetVerboseLogging(true);
    } catch (const std::exception& e) {
        engine::Log::Error("MAX Verbose Logging Exception: {}", e.what());
    }
    mediation.SetSdkKey(Config().MaxSdkKey);
    mediation.InitializeSdk();
}

void ApplovinControl::OnSdkInitialized() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    engine::Log::Info("MAX TEST: Init Complete");
}

// The handlers are set before the first load is requested, so its result cannot arrive unheard.
void ApplovinControl::InitializeInterstitialAds() {
    engine::Ref<ApplovinControl> self = this;
    sdk::AdUnitEvents& events = Mediation().interstitialEvents;
    events.onLoaded = [self](const std::string&, const sdk::AdInfo&) {
        // A success ends the run of failures, so the next failure waits 2 seconds again.
        if (self) self->interstitialRetryAttempt = 0;
    };
    events.onLoadFailed = [self](const std::string&, sdk::AdErrorCode) {
        if (!self) return;
        // Raised before the delay is worked out: the first failure waits 2 seconds, the second 4.
        self->interstitialRetryAttempt += 1;
        self->Invoke(&ApplovinControl::LoadInterstitial, RetryDelay(self->interstitialRetryAttempt));
    };
    // Nothing was wrong with loading, so the new load is requested at once, and the pacing counter
    // keeps its value.
    events.onDisplayFailed = [self](const std::string&, sdk::AdErrorCode, const sdk::AdInfo&) {
        if (self) self->LoadInterstitial();
    };
    events.onHidden = [self](const std::string&, const sdk::AdInfo&) {
        if (!self) return;
        // Zeroed on closing and not on showing, so the time the advertisement was on screen does
        // not count towards the next interval.
        self->adCounter = 0;
        self->LoadInterstitial();
    };
    events.onRevenuePaid = [self](const std::string& unit, const sdk::AdInfo& info) {
        if (self) self->OnAdRevenuePaidEvent(unit, info);
    };
    LoadInterstitial();
}

void ApplovinControl::LoadInterstitial() {
    Mediation().LoadInterstitial(Config().InterstitialAdUnitId);
}

bool ApplovinControl::ShowInterstitial() {
    // With an interval of 60, a counter of 59 refuses and 60 passes. A refusal here requests no
    // load.
    if (adCounter < InterstitialAdsShowDuration()) return false;
    const std::string& unit = Config().InterstitialAdUnitId;
    // The caller is not kept waiting: a load is requested for a later occasion and false is
    // returned now.
    if (!Mediation().IsInterstitialReady(unit)) {
        LoadInterstitial();
        return false;
    }
    // Recorded when the show is requested, so the event and the true result mean that the SDK was
    // asked, not that the advertisement appeared.
    FirebaseGame::FirebaseEvents::Instance()->InterstitialAdsShow();
    Mediation().ShowInterstitial(unit);
    return true;
}

// Follows the interstitial cycle without touching adCounter, so watching a rewarded advertisement
// does not delay the next interstitial. It also reports the outcome to AdsControl.
void ApplovinControl::InitializeRewardedAds() {
    engine::Ref<ApplovinControl> self = this;
    sdk::AdUnitEvents& events = Mediation().rewardedEvents;
    events.onLoaded = [self](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("MAX TEST: Rewarded ad loaded");
        engine::Log::Info("Rewarded ad loaded");
        if (self) self->rewardedRetryAttempt = 0;
    };
    events.onLoadFailed = [self](const std::string&, sdk::AdErrorCode) {
        if (!self) return;
        self->rewardedRetryAttempt += 1;
        self->Invoke(&ApplovinControl::LoadRewardedAd, RetryDelay(self->rewardedRetryAttempt));
    };
    events.onDisplayFailed = [self](const std::string&, sdk::AdErrorCode code, const sdk::AdInfo&) {
        engine::Log::Info("Rewarded ad failed to display with error code: {}", sdk::AdErrorCodeName(code));
        if (self) self->LoadRewardedAd();
    };
    events.onDisplayed = [](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("Rewarded ad displayed");
    };
    events.onClicked = [](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("Rewarded ad clicked");
    };
    events.onHidden = [self](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("Rewarded ad dismissed");
        if (!self) return;
        // Sent on each close, whether or not a reward was earned, so false alone does not mean
        // that no true was sent for the same advertisement.
        if (self->adsControl) self->adsControl->GiveReward(false);
        self->LoadRewardedAd();
    };
    events.onRewardReceived = [self](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("Rewarded ad received reward");
        if (self && self->adsControl) self->adsControl->GiveReward(true);
    };
    events.onRevenuePaid = [self](const std::string& unit, const sdk::AdInfo& info) {
        if (self) self->OnAdRevenuePaidEvent(unit, info);
    };
    LoadRewardedAd();
}

void ApplovinControl::LoadRewardedAd() {
    Mediation().LoadRewardedAd(Config().RewardedAdUnitId);
}

bool ApplovinControl::ShowRewardedAd(Constants::RewardType rewardType) {
    const std::string& unit = Config().RewardedAdUnitId;
    // The test switch refuses even a loaded advertisement. No load is requested here; the event
    // handlers take care of that.
    if (!Mediation().IsRewardedAdReady(unit) || admobTest) return false;
    engine::Log::Info("Applovin Rewarded Ad Showing");
    Mediation().ShowRewardedAd(unit);
    // The type only names the analytics event here; the panel is chosen from the type AdsControl
    // stored.
    FirebaseGame::FirebaseEvents::Instance()->RewardedAdsShow(rewardType);
    return true;
}

void ApplovinControl::InitializeBannerAds() {
    engine::Log::Info("Max Banner Initialize..");
    engine::Ref<ApplovinControl> self = this;
    sdk::AdUnitEvents& events = Mediation().bannerEvents;
    events.onLoaded = [self](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("Applovin Banner ad loaded");
        if (!self) return;
        // Set before the call below, because AdsControl::ShowBanner tests this flag and would
        // otherwise refuse.
        self->IsBannerReady = true;
        if (self->adsControl) self->adsControl->ShowBanner();
    };
    // Only logged: unlike the other two formats, no new load is scheduled here.
    events.onLoadFailed = [](const std::string&, sdk::AdErrorCode code) {
        engine::Log::Info("Banner ad failed to load with error code: {}", sdk::AdErrorCodeName(code));
    };
    events.onClicked = [](const std::string&, const sdk::AdInfo&) { engine::Log::Info("Banner ad clicked"); };
    events.onRevenuePaid = [self](const std::string& unit, const sdk::AdInfo& info) {
        if (self) self->OnAdRevenuePaidEvent(unit, info);
    };
    // Created last, with its handlers in place. Showing it is left to AdsControl, which applies
    // the hiding and ads-removed rules once it has loaded.
    Mediation().CreateBanner(Config().BannerAdUnitId, sdk::BannerPosition::TopLeft);
}

// Applies no rules of its own, so game code should go through AdsControl.
void ApplovinControl::ShowBanner(bool isShow) {
    if (isShow)
        Mediation().ShowBanner(Config().BannerAdUnitId);
    else
        Mediation().HideBanner(Config().BannerAdUnitId);
}

// Sends custom_ad_impression, then passes on to the second report. The revenue here is looked up
// by unit id, while the second report takes it from adInfo.
void ApplovinControl::OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo) {
    try {
        auto unitInfo = Mediation().GetAdInfo(adUnitId);
        // A missing entry joins the same path as an SDK exception: it is logged and neither event
        // is sent.
        if (!unitInfo) throw std::runtime_error("no ad information for the unit");
        double revenue = unitInfo->revenue;
        std::string countryCode = Mediation().GetSdkConfiguration().countryCode;
        engine::Log::Info("TROAS - revenue : {}", revenue);
        engine::Log::Info("TROAS - networkName : {}", adInfo.networkName);
        engine::Log::Info("TROAS - countryCode : {}", countryCode);
        engine::Log::Info("TROAS - adUnitIdentifier : {}", adInfo.adUnitIdentifier);
        engine::Log::Info("TROAS - placement : {}", adInfo.placement);
        sdk::Analytics::LogEvent(
            "custom_ad_impression",
            ImpressionParameters(adInfo.networkName, adInfo.adUnitIdentifier, adInfo.placement, revenue));
    } catch (const std::exception& e) {
        engine::Log::Error("tROAS Error : {}", e.what());
        // Leaves before the second report, so ad_impression goes out only after the first event
        // raised no exception.
        return;
    }
    OnAdRevenuePaidEvent2(adUnitId, adInfo);
}

// Has its own handler, so a failure here is logged under its own label and does not undo the event
// already sent.
void ApplovinControl::OnAdRevenuePaidEvent2(const std::string&, const sdk::AdInfo& adInfo) {
    try {
        sdk::Analytics::LogEvent("ad_impression",
                                 ImpressionParameters(adInfo.networkName, adInfo.adUnitIdentifier,
                                                      adInfo.adFormat, adInfo.revenue));
    } catch (const std::exception& e) {
        engine::Log::Error("tROAS2 Error : {}", e.what());
    }
}

} // namespace ADS
