/*
 * Corrects a loaded remote configuration in place and reports whether anything changed. Scalar
 * fields go through a RecordRepair in two steps, first the unset marker and then the allowed
 * values, with a default-built record supplying the fallbacks. The array is checked here directly,
 * first as a whole and then entry by entry. SaveLoad::LoadData calls this on each record it
 * decodes.
 */
#include "game/persistence/RemoteConfigsData.h"

#include "game/persistence/RecordRepair.h"

#include <limits>

namespace Tarn {

bool RemoteConfigsData::Repair() {
    constexpr int MAX = std::numeric_limits<int>::max();
    const RemoteConfigsData d;
    RecordRepair r(NRBF_NAME);
    r.Unset("INTERSTITIAL_ADS_DURATION", INTERSTITIAL_ADS_DURATION, d.INTERSTITIAL_ADS_DURATION);
    r.Range("INTERSTITIAL_ADS_DURATION", INTERSTITIAL_ADS_DURATION, 0, MAX, d.INTERSTITIAL_ADS_DURATION);
    r.Unset("MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW", MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW,
            d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW);
    r.Range("MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW", MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW, 0, MAX,
            d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW);
    // Tracks replacement of the whole array, which bypasses r; the return value combines both.
    bool repaired = false;
    if (!RATE_SCREEN_SHOW) {
        RATE_SCREEN_SHOW = DefaultRateScreenShow();
        repaired = true;
    } else if (RATE_SCREEN_SHOW->size() != RATE_SCREEN_SHOW_COUNT) {
        // Another length would index out of range in the rating rules.
        engine::Log::Warning("{}.RATE_SCREEN_SHOW holds {} values instead of {}; using the built-in ones",
                             NRBF_NAME, RATE_SCREEN_SHOW->size(), RATE_SCREEN_SHOW_COUNT);
        RATE_SCREEN_SHOW = DefaultRateScreenShow();
        repaired = true;
    } else {
        // The reference lets each entry be corrected in place: {3, -2, 8} becomes {3, 0, 8},
        // keeping the valid counts.
        for (int& count : *RATE_SCREEN_SHOW)
            r.Range("RATE_SCREEN_SHOW", count, 0, MAX, 0);
    }
    // The marker is passed explicitly because an unset difficulty is NONE, not -1.
    r.Unset("DIFFICULTY", DIFFICULTY, d.DIFFICULTY, Constants::DifficultyLevel::NONE);
    r.Enum("DIFFICULTY", DIFFICULTY, d.DIFFICULTY);
    r.Unset("WATCH_ADS_COUNT_FOR_DEATH_CONTINUE", WATCH_ADS_COUNT_FOR_DEATH_CONTINUE,
            d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE);
    r.Range("WATCH_ADS_COUNT_FOR_DEATH_CONTINUE", WATCH_ADS_COUNT_FOR_DEATH_CONTINUE, 0, MAX,
            d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE);
    return repaired || r.repaired();
}

} // namespace Tarn
