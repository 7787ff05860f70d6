// What the panels ask of the ads service: the banner and rewarded videos. The service object
// implements it; while a scene has none, a banner is simply not shown and a rewarded video never
// pays (the panel stays as it is), which is also what a failed advertisement does.
#pragma once
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/RewardType.h"

namespace UIs {

class IAdsService {
  public:
    virtual ~IAdsService() = default;

    virtual void ShowBanner() = 0;
    // The result comes back later through the panel's RewardedVideoResult.
    virtual void ShowRewardedVideo(Constants::RewardType rewardType) = 0;

    // Calls `call` on the ads service, or logs that there is none.
    template <class F> static void With(const char* what, F&& call) {
        if (IAdsService* ads = engine::FindObjectOfType<IAdsService>())
            call(*ads);
        else
            engine::Log::Info("No ads service: {} skipped", what);
    }
};

} // namespace UIs
