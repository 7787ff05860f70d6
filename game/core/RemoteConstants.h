// Built-in defaults of the remotely configured values; they fill a new or incomplete stored record.
#pragma once
#include "game/core/DifficultyLevel.h"

namespace Constants {

class RemoteConstants {
  public:
    static constexpr int INTERSTITIAL_ADS_DURATION = 30; // seconds between interstitials
    static constexpr int MIN_PLAY_COUNT_FOR_INTERSTITIAL_SHOW = 3;
    static constexpr int RATE_SCREEN_SHOW_0 = 5; // play counts at which the rating prompt is offered
    static constexpr int RATE_SCREEN_SHOW_1 = 20;
    static constexpr int RATE_SCREEN_SHOW_2 = 35;
    static constexpr DifficultyLevel DIFFICULTY = DifficultyLevel::NORMAL;
    static constexpr int WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = 1;
};

} // namespace Constants
