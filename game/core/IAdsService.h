// What the level flow and the panels ask of the ads service: the interstitial at a level start, the
// banner and rewarded videos. The service object implements it; while a scene has none, a banner is
// simply not shown and a rewarded video never pays (the panel stays as it is), which is also what a
// failed advertisement does.
#pragma once
#include "game/core/RewardType.h"
#include "game/core/SceneInterface.h"

namespace UIs {

class IAdsService : public Game::SceneInterface<IAdsService> {
  public:
    static constexpr const char* PROVIDER = "ads service";
    virtual ~IAdsService() = default;

    virtual void ShowBanner() = 0;
    // A screen that covers the banner hides it while open (true) and lets it back when closed (false).
    virtual void HideBanner(bool isHide) = 0;
    // Asked at a level start, before the play is counted; true when one is shown.
    virtual bool ShowInterstitial() = 0;
    // The result comes back later through the panel's RewardedVideoResult.
    virtual void ShowRewardedVideo(Constants::RewardType rewardType) = 0;
};

} // namespace UIs
