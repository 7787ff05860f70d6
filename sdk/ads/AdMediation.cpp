/*
 * Simulates an ad network inside the game, driven by Update: it first runs the calls queued by
 * Later, then counts down loads, then advances the ad on screen. Load marks a unit as loading and
 * FinishLoad settles it as ready or idle; Show takes a ready unit to the screen, and CloseAd
 * returns it to idle. Initialisation must have completed before a load is accepted. At most one
 * full-screen ad, held in showing_, runs at a time.
 */
#include "sdk/ads/AdMediation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "sdk/ads/AdBannerView.h"
#include "sdk/ads/AdScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace sdk {

AdMediation& AdMediation::Get() {
    if (AdMediation* found = engine::FindObjectOfType<AdMediation>()) return *found;
    engine::GameObject* go = engine::Runtime::Current().CreateObject("Ad Mediation");
    engine::DontDestroyOnLoad(*go);
    return *go->AddComponent<AdMediation>();
}

bool AdMediation::IsValidSdkKey(const std::string& key) {
    // The lambda takes unsigned char because std::isalnum is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    return key.size() == 86 &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool AdMediation::IsValidAdUnit(const std::string& unit) {
    return unit.size() == 16 && std::all_of(unit.begin(), unit.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void AdMediation::Configure(const AdMediationConfig& config) {
    config_ = config;
    // Reseeding restarts the fill sequence, so the same seed, settings and order of loads give the
    // same outcomes.
    random_.seed(config.seed);
}

void AdMediation::Trace(const std::string& text) const {
    if (verbose_) engine::Log::Info("[Mediation] {}", text);
}

void AdMediation::Later(std::function<void()> call) {
    pending_.push_back(std::move(call));
}

void AdMediation::InitializeSdk() {
    if (initialized_) return;
    if (!IsValidSdkKey(sdkKey_)) {
        engine::Log::Error("[Mediation] The SDK key is missing or malformed; ads stay off");
        return;
    }
    Later([this] {
        // Set before the callback runs, so the game can start loading from inside it.
        initialized_ = true;
        Trace("initialised");
        if (onInitialized_) onInitialized_(GetSdkConfiguration());
    });
}

SdkConfiguration AdMediation::GetSdkConfiguration() const {
    return {initialized_, config_.countryCode};
}

AdUnitEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return interstitialEvents;
    case AdFormat::Rewarded:
        return rewardedEvents;
    case AdFormat::Banner:
        break;
    }
    return bannerEvents;
}

double AdMediation::RevenueOf(AdFormat format) const {
    switch (format) {
    case AdFormat::Interstitial:
        return config_.interstitialRevenue;
    case AdFormat::Rewarded:
        return config_.rewardedRevenue;
    case AdFormat::Banner:
        break;
    }
    return config_.bannerRevenue;
}

// Refusals are deferred through Later, so a caller never gets onLoadFailed while still inside its
// Load call.
void AdMediation::Load(AdFormat format, const std::string& id) {
    auto fail = [this, format, id](AdErrorCode code) {
        Later([this, format, id, code] {
            if (auto& f = EventsOf(format).onLoadFailed) f(id, code);
        });
    };
    if (!initialized_) return fail(AdErrorCode::NotInitialized);
    if (!IsValidAdUnit(id)) return fail(AdErrorCode::InvalidAdUnit);
    // The entry is created only after both checks, so malformed names never enter the map; a new
    // one starts Idle and passes the next two tests.
    Unit& unit = units_[id];
    if (unit.state != UnitState::Idle && unit.format != format) return fail(AdErrorCode::InvalidAdUnit);
    // A unit already loading, loaded or on screen answers once, as it is.
    if (unit.state != UnitState::Idle) return;
    unit.format = format;
    unit.state = UnitState::Loading;
    unit.loadTimeLeft = config_.loadLatency;
    Trace("loading " + id);
}

// The draw lies in [0, 1), so a rate of 1 fills every time and 0 never does.
bool AdMediation::ShouldFill() {
    return std::uniform_real_distribution<double>(0, 1)(random_) < config_.fillRate;
}

void AdMediation::FinishLoad(const std::string& id, Unit& unit) {
    AdFormat format = unit.format;
    std::optional<AdErrorCode> failure;
    auto& queue = scripted_[format];
    // A scripted result takes precedence and draws no random number; an empty optional in the
    // queue means a fill.
    if (!queue.empty()) {
        failure = queue.front();
        queue.pop_front();
    } else if (!ShouldFill()) {
        failure = config_.failureCode;
    }
    if (failure) {
        // Idle is set before the callback so that onLoadFailed may load the same unit again at
        // once.
        unit.state = UnitState::Idle;
        Trace("load failed " + id);
        if (auto& f = EventsOf(format).onLoadFailed) f(id, *failure);
        return;
    }
    unit.state = UnitState::Ready;
    unit.info = AdInfo{id, AdFormatLabel(format), config_.networkName, "", RevenueOf(format)};
    Trace("loaded " + id);
    if (format == AdFormat::Banner) {
        if (!banner_) banner_ = AdBannerView::Create(config_.networkName);
        banner_->button->onClick.AddListener([this, id] {
            if (auto info = GetAdInfo(id); info && bannerEvents.onClicked) bannerEvents.onClicked(id, *info);
        });
    }
    // A copy, because onLoaded may show the ad at once, and Show writes the placement into the
    // stored info.
    AdInfo info = *unit.info;
    if (auto& f = EventsOf(format).onLoaded) f(id, info);
    if (format == AdFormat::Banner && bannerWanted_) ShowBanner(id);
}

bool AdMediation::IsReady(AdFormat format, const std::string& id) const {
    auto it = units_.find(id);
    return it != units_.end() && it->second.format == format && it->second.state == UnitState::Ready;
}

void AdMediation::Show(AdFormat format, const std::string& id, const std::string& placement) {
    AdInfo info =
        GetAdInfo(id).value_or(AdInfo{id, AdFormatLabel(format), config_.networkName, placement, 0});
    auto fail = [this, format, id, info](AdErrorCode code) {
        Later([this, format, id, info, code] {
            if (auto& f = EventsOf(format).onDisplayFailed) f(id, code, info);
        });
    };
    if (showing_) return fail(AdErrorCode::FullscreenAdAlreadyShowing);
    if (!IsReady(format, id)) return fail(AdErrorCode::FullscreenAdNotReady);
    Unit& unit = units_[id];
    unit.state = UnitState::Showing;
    unit.info->placement = placement;
    info = *unit.info;
    // The time scale is saved before it is zeroed: a game running at 0.5 returns to 0.5 on close.
    showing_ = Showing{id, format, 0, engine::Time::timeScale};
    engine::Time::timeScale = 0;
    screen_ = AdScreen::Create(format, config_.networkName);
    screen_->closeButton->onClick.AddListener([this] { CloseAd(); });
    screen_->adButton->onClick.AddListener([this] { ClickAd(); });
    UpdateStatus();
    Trace("showing " + id);
    Later([this, format, id, info] {
        AdUnitEvents& events = EventsOf(format);
        if (events.onDisplayed) events.onDisplayed(id, info);
        if (events.onRevenuePaid) events.onRevenuePaid(id, info);
    });
}

std::optional<AdFormat> AdMediation::ShowingFormat() const {
    if (!showing_) return std::nullopt;
    return showing_->format;
}

float AdMediation::RewardSecondsLeft() const {
    if (!showing_ || showing_->format != AdFormat::Rewarded) return 0;
    return std::max(0.0f, config_.rewardedSeconds - showing_->watched);
}

void AdMediation::UpdateStatus() {
    if (!screen_ || !showing_) return;
    if (showing_->format != AdFormat::Rewarded) {
        screen_->SetStatus("Close with X to go back to the game");
        return;
    }
    float left = RewardSecondsLeft();
    // Rounded up so the number never reads 0 while the reward is pending: 4.2 s left shows 5, 0.1
    // s shows 1.
    screen_->SetStatus(left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) +
                                      " s - closing now gives no reward"
                                : "Reward earned - close with X");
}

void AdMediation::CloseAd() {
    if (!showing_) return;
    Showing closed = *showing_;
    // Must be worked out before showing_ is reset, as RewardSecondsLeft returns 0 without it and a
    // rewarded ad closed early would count as earned.
    bool earned = closed.format == AdFormat::Rewarded && RewardSecondsLeft() <= 0;
    showing_.reset();
    engine::Time::timeScale = closed.savedTimeScale;
    if (screen_) engine::Destroy(&screen_->gameObject());
    screen_ = nullptr;
    Unit& unit = units_[closed.unit];
    unit.state = UnitState::Idle;
    AdInfo info = unit.info.value_or(AdInfo{});
    Trace("closed " + closed.unit);
    // The reward comes before onHidden; rewardCallbacks at 2 delivers it twice, at 0 not at all.
    Later([this, closed, earned, info] {
        AdUnitEvents& events = EventsOf(closed.format);
        if (earned && events.onRewardReceived)
            for (int i = 0; i < config_.rewardCallbacks; ++i)
                events.onRewardReceived(closed.unit, info);
        if (events.onHidden) events.onHidden(closed.unit, info);
    });
}

void AdMediation::ClickAd() {
    if (!showing_) return;
    std::string id = showing_->unit;
    AdFormat format = showing_->format;
    AdInfo info = GetAdInfo(id).value_or(AdInfo{});
    Later([this, format, id, info] {
        if (auto& f = EventsOf(format).onClicked) f(id, info);
    });
}

void AdMediation::CreateBanner(const std::string& unit, BannerPosition) {
    // Only the top-left strip is drawn; it is the one position the game asks for.
    bannerUnit_ = unit;
    Load(AdFormat::Banner, unit);
}

void AdMediation::ShowBanner(const std::string& unit) {
    if (unit != bannerUnit_) return;
    // Remembered even if the banner is not ready, so FinishLoad can show it on arrival.
    bannerWanted_ = true;
    // An already visible strip stops here, so repeated calls earn nothing extra; hiding and
    // showing again does pay.
    if (!IsReady(AdFormat::Banner, unit) || !banner_ || banner_->IsVisible()) return;
    banner_->SetVisible(true);
    // Each time the strip comes on screen is one impression.
    AdInfo info = *units_[unit].info;
    Later([this, unit, info] {
        if (bannerEvents.onRevenuePaid) bannerEvents.onRevenuePaid(unit, info);
    });
}

void AdMediation::HideBanner(const std::string& unit) {
    if (unit != bannerUnit_) return;
    // Also withdraws a request made before the load finished.
    bannerWanted_ = false;
    if (banner_) banner_->SetVisible(false);
}

bool AdMediation::IsBannerShowing() const {
    return banner_ && banner_->IsVisible();
}

std::optional<AdInfo> AdMediation::GetAdInfo(const std::string& unit) const {
    auto it = units_.find(unit);
    if (it == units_.end()) return std::nullopt;
    // Empty for a unit that has never filled; a closed ad or a later failed load leaves the last
    // info in place.
    return it->second.info;
}

void AdMediation::QueueLoadResult(AdFormat format, std::optional<AdErrorCode> result) {
    scripted_[format].push_back(result);
}

void AdMediation::Update() {
    // Unscaled, because Show sets the time scale to 0 and a scaled step would freeze the
    // countdown.
    float dt = engine::Time::unscaledDeltaTime;
    // The queue is taken over first, so calls that callbacks add wait for the next Update and
    // don't disturb this loop.
    auto calls = std::move(pending_);
    pending_.clear();
    for (auto& call : calls)
        engine::Runtime::Current().SafeCall(this, "ad callback", call);
    // Callbacks may load new units during this loop: inserting into a std::map leaves iterators
    // and references valid.
    for (auto& [id, unit] : units_) {
        if (unit.state != UnitState::Loading) continue;
        unit.loadTimeLeft -= dt;
        if (unit.loadTimeLeft > 0) continue;
        const std::string& unitId = id;
        engine::Runtime::Current().SafeCall(this, "ad load", [&] { FinishLoad(unitId, unit); });
    }
    if (showing_) {
        showing_->watched += dt;
        UpdateStatus();
        // With autoCloseSeconds 2 and rewardedSeconds 5, an interstitial closes after 2 s and a
        // rewarded ad after 5 s; a negative autoCloseSeconds disables this.
        float atLeast = showing_->format == AdFormat::Rewarded ? config_.rewardedSeconds : 0;
        float autoClose = config_.autoCloseSeconds;
        if (autoClose >= 0 && showing_->watched >= std::max(autoClose, atLeast)) CloseAd();
    }
}

void AdMediation::OnDestroy() {
    // Without this, destroying the mediation during an ad would leave the game at time scale 0.
    if (showing_) engine::Time::timeScale = showing_->savedTimeScale;
}

} // namespace sdk
