// The ad-mediation stand-in: interstitial, rewarded and banner advertisements on ad units named by
// 16 lowercase hexadecimal digits. A load is answered after the configured latency (real time) and
// fills by the configured rate, decided by its own seeded generator so the game's randomness is not
// touched. A full-screen advertisement covers the game (game time stops, as when the platform pauses
// an app behind it) until the user closes it; a rewarded one pays only when closed after its
// countdown. Every impression reports its revenue. Callbacks run on the main thread in a later frame
// than the call that caused them, each inside its own error boundary.
//
// Per format the ad unit goes: idle -> loading -> ready -> showing -> idle (load again to show again).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdFormat.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/AdMediationConfig.h"
#include "sdk/ads/AdUnitEvents.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace sdk {

class AdBannerView;
class AdScreen;

enum class BannerPosition { TopLeft, TopCenter, BottomCenter };

class AdMediation : public engine::Behaviour {
  public:
    AdUnitEvents interstitialEvents;
    AdUnitEvents rewardedEvents;
    AdUnitEvents bannerEvents;

    // The run's mediation, on a hidden object that survives scene loads; created on first use.
    static AdMediation& Get();
    // True for an 86-character token of letters, digits and underscores.
    static bool IsValidSdkKey(const std::string& key);
    static bool IsValidAdUnit(const std::string& unit);

    void Configure(const AdMediationConfig& config);
    const AdMediationConfig& config() const { return config_; }

    void SetVerboseLogging(bool on) { verbose_ = on; }
    // Kept only in memory; never logged.
    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    void SetInitializedCallback(std::function<void(const SdkConfiguration&)> callback) {
        onInitialized_ = std::move(callback);
    }
    // Answers through the initialised callback; with an invalid key it logs an error and never does.
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    SdkConfiguration GetSdkConfiguration() const;

    void LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const { return IsReady(AdFormat::Interstitial, unit); }
    void ShowInterstitial(const std::string& unit, const std::string& placement = "") {
        Show(AdFormat::Interstitial, unit, placement);
    }
    void LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const { return IsReady(AdFormat::Rewarded, unit); }
    void ShowRewardedAd(const std::string& unit, const std::string& placement = "") {
        Show(AdFormat::Rewarded, unit, placement);
    }
    // Loads a banner for the unit; once loaded it can be shown. A failed banner is not retried.
    void CreateBanner(const std::string& unit, BannerPosition position);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    bool IsBannerShowing() const;

    // The information of the unit's current or last advertisement; nothing before its first fill.
    std::optional<AdInfo> GetAdInfo(const std::string& unit) const;

    // The user on the full-screen advertisement (the screen's buttons call these; tests may too).
    bool IsShowingFullscreen() const { return showing_.has_value(); }
    std::optional<AdFormat> ShowingFormat() const;
    // Seconds still to watch before a rewarded advertisement pays; 0 when it would pay now.
    float RewardSecondsLeft() const;
    void CloseAd();
    void ClickAd();

    // Scripting for tests: the next loads of the format end this way (nothing = filled), ahead of
    // the fill rate.
    void QueueLoadResult(AdFormat format, std::optional<AdErrorCode> result);

    void Update() override;
    void OnDestroy() override;

  private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        float loadTimeLeft = 0;
        std::optional<AdInfo> info;
    };
    struct Showing {
        std::string unit;
        AdFormat format;
        float watched = 0; // real seconds on screen
        float savedTimeScale = 1;
    };

    AdUnitEvents& EventsOf(AdFormat format);
    double RevenueOf(AdFormat format) const;
    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit) const;
    void Show(AdFormat format, const std::string& unit, const std::string& placement);
    void FinishLoad(const std::string& id, Unit& unit);
    bool ShouldFill();
    void UpdateStatus();
    // Runs the call at the next Update, inside its own error boundary.
    void Later(std::function<void()> call);
    void Trace(const std::string& text) const;

    AdMediationConfig config_;
    std::mt19937_64 random_{1};
    bool verbose_ = false;
    bool initialized_ = false;
    std::string sdkKey_;
    std::function<void(const SdkConfiguration&)> onInitialized_;
    std::map<std::string, Unit> units_;
    std::map<AdFormat, std::deque<std::optional<AdErrorCode>>> scripted_;
    std::vector<std::function<void()>> pending_;
    std::optional<Showing> showing_;
    engine::Ref<AdScreen> screen_;
    engine::Ref<AdBannerView> banner_;
    std::string bannerUnit_;
    bool bannerWanted_ = false; // shown as soon as it has loaded, if asked before
};

} // namespace sdk
