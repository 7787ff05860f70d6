// The last known remote configuration: interstitial pacing, rating-prompt play counts, difficulty,
// advertisement continues per game scene. The in-class values are the built-in ones of a first launch;
// -1 (NONE for the difficulty, a null array) in a stored file marks a value never set.
#pragma once
#include "game/core/DifficultyLevel.h"
#include "game/core/RemoteConstants.h"
#include "game/persistence/IntArray.h"

namespace Tarn {

class RemoteConfigsData {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.RemoteConfigsData";

    // The rating rules index RATE_SCREEN_SHOW by position and expect exactly this many entries.
    static constexpr size_t RATE_SCREEN_SHOW_COUNT = 3;
    static IntArray DefaultRateScreenShow() {
        using Constants::RemoteConstants;
        return MakeIntArray({RemoteConstants::RATE_SCREEN_SHOW_0, RemoteConstants::RATE_SCREEN_SHOW_1,
                             RemoteConstants::RATE_SCREEN_SHOW_2});
    }

    int INTERSTITIAL_ADS_DURATION = Constants::RemoteConstants::INTERSTITIAL_ADS_DURATION; // seconds, >= 0
    int MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW =
        Constants::RemoteConstants::MIN_PLAY_COUNT_FOR_INTERSTITIAL_SHOW;
    IntArray RATE_SCREEN_SHOW = DefaultRateScreenShow(); // play counts, RATE_SCREEN_SHOW_COUNT of them
    Constants::DifficultyLevel DIFFICULTY = Constants::RemoteConstants::DIFFICULTY;
    int WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = Constants::RemoteConstants::WATCH_ADS_COUNT_FOR_DEATH_CONTINUE;

    template <class V> static void Members(V& v) {
        v.Member("INTERSTITIAL_ADS_DURATION", &RemoteConfigsData::INTERSTITIAL_ADS_DURATION);
        v.Member("MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW",
                 &RemoteConfigsData::MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW);
        v.Member("RATE_SCREEN_SHOW", &RemoteConfigsData::RATE_SCREEN_SHOW);
        v.Member("DIFFICULTY", &RemoteConfigsData::DIFFICULTY);
        v.Member("WATCH_ADS_COUNT_FOR_DEATH_CONTINUE",
                 &RemoteConfigsData::WATCH_ADS_COUNT_FOR_DEATH_CONTINUE);
    }

    // Brings loaded values into their ranges (see RecordRepair); true when one changed.
    bool Repair();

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
