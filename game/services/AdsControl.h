// The game's face of the advertisements: applies the game's rules (ads removed, minimum plays, test
// switches, banner hiding) and routes a reward to the panel that asked for it. Lives on the
// persistent ads object beside ApplovinControl, which talks to the SDK.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/IAdsService.h"
#include "game/core/RewardType.h"
#include "game/core/Singleton.h"

namespace ADS {

class ApplovinControl;

class AdsControl : public Game::Singleton<AdsControl>, public UIs::IAdsService {
  public:
    bool isDisableInterstitial = false; // test switch: never an interstitial
    bool isDisableAdmob = false;        // read before the first frame only; no further effect
    Constants::RewardType rewardType = Constants::RewardType::CONTINUE_WITH_ADS;
    engine::Ref<ApplovinControl> applovinControl;
    bool isBannerHiding = false;

    static void Describe(engine::TypeBuilder<AdsControl>& b);

    bool isAdsRemoved() const;
    int minPlayCountForAds() const;
    int totalPlay() const;

    void Awake() override;

    // Asked at a level start, before the play is counted; true when one is shown.
    bool ShowInterstitial() override;
    void ShowRewardedVideo(Constants::RewardType rewardType) override;
    // From ApplovinControl: true when the reward was earned, false when the advertisement closed.
    void GiveReward(bool result);
    void ShowBanner() override;
    void HideBanner(bool isHide) override;

  private:
    // A copy that is about to destroy itself hands every request to the registered one.
    AdsControl& Registered();
};

} // namespace ADS
