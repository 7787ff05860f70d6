/*
 * Decides whether an advertisement request may go on to ApplovinControl. Requests first move to
 * the registered instance, since only its state counts, and are then tested against the saved
 * settings and the switches. Results come back later through GiveReward, which relies on the
 * reward type stored by the last request.
 */
#include "game/services/AdsControl.h"

#include "engine/core/GameObject.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/services/ApplovinControl.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelLevelComplete.h"

namespace ADS {

void AdsControl::Describe(engine::TypeBuilder<AdsControl>& b) {
    b.Field("isDisableInterstitial", &AdsControl::isDisableInterstitial)
        .Field("isDisableAdmob", &AdsControl::isDisableAdmob)
        .Op("ShowBanner", &AdsControl::ShowBanner)
        .Op("HideBanner", &AdsControl::HideBanner);
}

bool AdsControl::isAdsRemoved() const {
    return Tarn::DefaultDataControl::Instance()->IsAdsRemoved();
}

int AdsControl::minPlayCountForAds() const {
    return Tarn::DefaultDataControl::Instance()->MinPlayCountForInterstitialShow();
}

int AdsControl::totalPlay() const {
    return Tarn::PlayerDataControl::Instance()->TotalPlay();
}

void AdsControl::Awake() {
    applovinControl = GetComponent<ApplovinControl>();
    RegisterInstance(*this);
}

// Falls back to this object when none is registered. The registered one returns itself, so a
// request is forwarded at most once.
AdsControl& AdsControl::Registered() {
    if (IsInstance()) return *this;
    AdsControl* registered = Instance();
    return registered ? *registered : *this;
}

bool AdsControl::ShowInterstitial() {
    AdsControl& ads = Registered();
    if (&ads != this) return ads.ShowInterstitial();
    if (isAdsRemoved()) return false;
    // With a minimum of 3, totals 0 to 2 show nothing and 3 is the first to pass.
    if (totalPlay() < minPlayCountForAds() || isDisableInterstitial || !applovinControl) return false;
    return applovinControl->ShowInterstitial();
}

void AdsControl::ShowRewardedVideo(Constants::RewardType type) {
    AdsControl& ads = Registered();
    if (&ads != this) return ads.ShowRewardedVideo(type);
    // Stored before the show, because GiveReward picks the panel from it when the SDK reports
    // back.
    rewardType = type;
    if (applovinControl) applovinControl->ShowRewardedAd(type);
}

void AdsControl::GiveReward(bool result) {
    if (rewardType == Constants::RewardType::DOUBLE_GOLD_LEVEL_END) {
        if (UIs::PanelLevelComplete* panel = UIs::PanelLevelComplete::Instance())
            panel->RewardedVideoResult(result);
    } else {
        if (UIs::PanelDeath* panel = UIs::PanelDeath::Instance()) panel->RewardedVideoResult(result);
    }
}

void AdsControl::ShowBanner() {
    AdsControl& ads = Registered();
    if (&ads != this) return ads.ShowBanner();
    // A request refused because the banner is not loaded is not lost: ApplovinControl calls here
    // again when it loads.
    if (!isAdsRemoved() && !isBannerHiding && applovinControl && applovinControl->IsBannerReady)
        applovinControl->ShowBanner(true);
}

void AdsControl::HideBanner(bool isHide) {
    AdsControl& ads = Registered();
    if (&ads != this) return ads.HideBanner(isHide);
    // Kept as state so that a banner loading later stays hidden until HideBanner(false).
    isBannerHiding = isHide;
    if (isHide) {
        if (applovinControl) applovinControl->ShowBanner(false);
    } else {
        ShowBanner();
    }
}

} // namespace ADS
