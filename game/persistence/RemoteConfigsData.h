// The last known remote configuration: interstitial pacing, rating-prompt play counts, difficulty,
// advertisement continues per game scene.
#pragma once
#include "game/core/DifficultyLevel.h"
#include "game/core/RemoteConstants.h"
#include "game/persistence/IntArray.h"

namespace Tarn {

class RemoteConfigsData {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.RemoteConfigsData";

    int INTERSTITIAL_ADS_DURATION = -1;
    int MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = 3;
    IntArray RATE_SCREEN_SHOW; // null until filled; three play counts once it is
    Constants::DifficultyLevel DIFFICULTY = Constants::DifficultyLevel::NORMAL;
    int WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = -1;

    // The rating rules index RATE_SCREEN_SHOW by position and expect exactly this many entries.
    static constexpr size_t RATE_SCREEN_SHOW_COUNT = 3;
    static IntArray DefaultRateScreenShow() {
        using Constants::RemoteConstants;
        return MakeIntArray({RemoteConstants::RATE_SCREEN_SHOW_0, RemoteConstants::RATE_SCREEN_SHOW_1,
                             RemoteConstants::RATE_SCREEN_SHOW_2});
    }

    template <class V> static void Members(V& v) {
        v.Member("INTERSTITIAL_ADS_DURATION", &RemoteConfigsData::INTERSTITIAL_ADS_DURATION);
        v.Member("MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW",
                 &RemoteConfigsData::MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW);
        v.Member("RATE_SCREEN_SHOW", &RemoteConfigsData::RATE_SCREEN_SHOW);
        v.Member("DIFFICULTY", &RemoteConfigsData::DIFFICULTY);
        v.Member("WATCH_ADS_COUNT_FOR_DEATH_CONTINUE",
                 &RemoteConfigsData::WATCH_ADS_COUNT_FOR_DEATH_CONTINUE);
    }

    // Compares the array's values, not which array object holds them.
    bool operator==(const RemoteConfigsData& o) const {
        bool sameArray = RATE_SCREEN_SHOW && o.RATE_SCREEN_SHOW ? *RATE_SCREEN_SHOW == *o.RATE_SCREEN_SHOW
                                                                : !RATE_SCREEN_SHOW && !o.RATE_SCREEN_SHOW;
        return INTERSTITIAL_ADS_DURATION == o.INTERSTITIAL_ADS_DURATION &&
               MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW == o.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW && sameArray &&
               DIFFICULTY == o.DIFFICULTY &&
               WATCH_ADS_COUNT_FOR_DEATH_CONTINUE == o.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE;
    }
};

} // namespace Tarn
