// Talks to the ad-mediation SDK: initialises it, loads and reloads each format with a growing back-off
// (2, 4, 8 ... 64 seconds of game time after consecutive failures), paces interstitials by a counter of
// whole game seconds since start or since the last interstitial closed, and reports every paid
// impression's revenue to analytics. The unit ids and the key come from the build configuration.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/RewardType.h"

#include <string>

namespace sdk {
struct AdInfo;
}

namespace ADS {

class AdsControl;

class ApplovinControl : public engine::Behaviour {
  public:
    static constexpr int MAX_RETRY_EXPONENT = 6;

    bool admobTest = false; // test switch: never a rewarded advertisement
    engine::Ref<AdsControl> adsControl;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int adCounter = 0; // whole seconds of game time
    bool IsBannerReady = false;

    static void Describe(engine::TypeBuilder<ApplovinControl>& b);
    // Seconds before the next load after this many consecutive failures.
    static float RetryDelay(int attempt);

    int InterstitialAdsShowDuration() const;

    void Awake() override;
    void Start() override;
    void Initialize();

    void LoadInterstitial();
    bool ShowInterstitial();
    void LoadRewardedAd();
    bool ShowRewardedAd(Constants::RewardType rewardType);
    void ShowBanner(bool isShow);

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& adInfo);
    void OnAdRevenuePaidEvent2(const std::string& adUnitId, const sdk::AdInfo& adInfo);

  private:
    engine::Routine Counter();
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
};

} // namespace ADS
