// The services' build configuration, from content/config/build.json: the ad SDK key and unit ids,
// the mediation stand-in's behaviour, whether analytics and the social SDK are on, the analytics
// collector, and where the remote configuration comes from. The environment variable NORIX_ADS_SDK_KEY
// overrides the key; the command line may override the remote-configuration source and the seed. Read once,
// on first use. The key is never logged.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace ADS {

class ServicesConfig {
  public:
    static constexpr const char* FILE = "config/build.json";
    static constexpr const char* SDK_KEY_VARIABLE = "NORIX_ADS_SDK_KEY";

    std::string MaxSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    nlohmann::json mediation = nlohmann::json::object();
    bool isAnalyticsOn = true;
    std::string analyticsCollectorUrl; // an http(s) URL the events are uploaded to; empty: kept local
    int analyticsBatchSize = 20;
    bool isSocialOn = true;
    std::string remoteConfigSource; // an http(s) URL or a file; empty: nothing to fetch
    float remoteConfigTimeout = 5;  // seconds

    static const ServicesConfig& Get();
    // Read again at next Get (tests change the content folder).
    static void Reload();

    // From the command line; they win over the file.
    static inline std::optional<std::string> remoteConfigOverride;
    static inline std::optional<uint64_t> seedOverride;
    static inline std::optional<float> autoCloseOverride;

  private:
    static ServicesConfig Load();
};

} // namespace ADS
