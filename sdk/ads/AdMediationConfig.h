// How the mediation stand-in behaves: how often and how fast loads fill, what a failure reports, how
// long a rewarded advertisement runs and what each impression earns. Read from the "mediation" object
// of the build configuration; a value out of range is clamped, an unknown key or a wrong type is
// refused with a warning and its default stands.
#pragma once
#include "sdk/ads/AdErrorCode.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sdk {

struct AdMediationConfig {
    float fillRate = 1;       // 0 ... 1: share of loads that succeed
    float loadLatency = 0.5f; // seconds of real time from a load to its answer, 0 ... 60
    AdErrorCode failureCode = AdErrorCode::NoFill;
    float rewardedSeconds = 5; // countdown before a rewarded advertisement pays, 0 ... 120
    std::string networkName = "House Network";
    std::string countryCode = "US";
    double interstitialRevenue = 0.01; // US dollars per impression, >= 0
    double rewardedRevenue = 0.02;
    double bannerRevenue = 0.001;
    // How often the reward callback comes for one watched advertisement: 1 as it should; 0 and 2
    // stand for networks that drop it or repeat it.
    int rewardCallbacks = 1;
    // Seconds after which a shown advertisement closes by itself (after its countdown at the
    // earliest); negative: only the user closes it. Runs without a user set it.
    float autoCloseSeconds = -1;
    uint64_t seed = 1; // of the fill decisions, so a run is reproducible

    static AdMediationConfig FromJson(const nlohmann::json& json);
};

} // namespace sdk
