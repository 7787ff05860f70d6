// The keys of the remotely configured values, as the remote-configuration service names them.
#pragma once

namespace Constants {

class RCParameters {
  public:
    static constexpr const char* INTERSTITIAL_ADS_DURATION = "interstitial_ads_duration_android";
    static constexpr const char* RATE_SCREEN_SHOW_0 = "rate_screen_show_android_0";
    static constexpr const char* RATE_SCREEN_SHOW_1 = "rate_screen_show_android_1";
    static constexpr const char* RATE_SCREEN_SHOW_2 = "rate_screen_show_android_2";
    static constexpr const char* DIFFICULTY = "difficulty_android";
    static constexpr const char* WATCH_ADS_COUNT_FOR_DEATH_CONTINUE =
        "watch_ads_count_for_death_continue_android";
};

} // namespace Constants
