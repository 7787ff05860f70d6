/*
 * Builds analytics event names from levels, difficulty and enumeration values and sends them
 * without parameters. Every event passes through Send, which drops it while IsInitialize is false.
 * Because the details are part of the name, changing a text or a named enumerator here starts a
 * different event in the statistics.
 */
#include "game/services/FirebaseEvents.h"

#include "engine/core/EnumInfo.h"
#include "engine/storage/Prefs.h"
#include "game/core/DifficultyLevel.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "sdk/analytics/Analytics.h"

#include <spdlog/fmt/fmt.h>

namespace FirebaseGame {

namespace {

// An enumeration value by its name, or its number when it has none.
template <class E> std::string NameOf(E value) {
    std::string name = engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : name;
}

std::string DifficultyName() {
    return NameOf(Tarn::DefaultDataControl::Instance()->Difficulty());
}

Tarn::PlayerDataControl& Progress() {
    return *Tarn::PlayerDataControl::Instance();
}

} // namespace

// Pads to two digits: 7 gives "07", 12 stays "12" and 123 stays "123".
std::string FirebaseEvents::LevelNumber(int levelIndex) {
    return fmt::format("{:02d}", levelIndex);
}

// Rounds down to a whole step to keep the number of different event names small. With a step of 50
// and a limit of 1000, 130 gives 130 / 50 = 2, then 100; from 1000 on the exact total is used.
int FirebaseEvents::MilestoneGolds(int totalGolds) {
    if (totalGolds >= GOLD_STEP_LIMIT) return totalGolds;
    if (totalGolds < 0) return 0;
    return totalGolds / GOLD_STEP * GOLD_STEP;
}

void FirebaseEvents::Send(const std::string& eventName) const {
    if (IsInitialize) sdk::Analytics::LogEvent(eventName);
}

void FirebaseEvents::PlayLevel(int levelIndex) {
    Send("c_play_level_" + LevelNumber(levelIndex));
}

// One death sends three events: the overall count, the count for the level, and the level split by
// difficulty.
void FirebaseEvents::Death(int levelIndex) {
    Send("c_death");
    Send("c_death_" + LevelNumber(levelIndex));
    Send("t_death_" + DifficultyName() + "_" + LevelNumber(levelIndex));
}

void FirebaseEvents::Continue(int levelIndex, bool isContinueWithAds) {
    Send("c_continue");
    Send((isContinueWithAds ? "c_continue_with_ads_" : "c_continue_with_golds_") + LevelNumber(levelIndex));
}

void FirebaseEvents::LevelComplete() {
    if (!IsInitialize) return;
    int selected = Progress().SelectedLevel, current = Progress().CurrentLevel();
    // Equality marks the first completion, so this must run before the current level advances;
    // afterwards the same completion would be sent as "again".
    if (selected == current) {
        Send("c_level_complete_" + LevelNumber(current));
        Send("t_level_complete_" + DifficultyName() + "_" + LevelNumber(current));
    } else {
        Send("c_level_complete_again_" + LevelNumber(selected));
    }
}

void FirebaseEvents::CollectedGolds() {
    // Needed besides the test in Send: without it the milestone would be marked as sent while its
    // event was dropped.
    if (!IsInitialize) return;
    for (size_t i = 0; i < COLLECTED_GOLDS_EVENTS_LEVELS.size(); ++i) {
        if (COLLECTED_GOLDS_EVENTS_LEVELS[i] != Progress().CurrentLevel()) continue;
        // The two arrays are read in parallel: the key at index i belongs to the level at index i,
        // so they must be changed together.
        const char* key = COLLECTED_GOLDS_EVENTS_PARAM[i];
        if (engine::Prefs::GetInt(key) == 1) return;
        // Marked before sending: a failed send is not repeated.
        engine::Prefs::SetInt(key, 1);
        // Level 5 with a rounded total of 100 gives "c_collected_golds_level_05_100".
        Send("c_collected_golds_level_" + LevelNumber(COLLECTED_GOLDS_EVENTS_LEVELS[i]) + "_" +
             std::to_string(MilestoneGolds(Progress().TotalGolds())));
        return;
    }
}

void FirebaseEvents::EasterEgg() {
    Send("c_easter_egg_" + LevelNumber(Progress().SelectedLevel));
}

void FirebaseEvents::SpecialEvent(const std::string& eventText) {
    Send("c_special_" + eventText);
}

void FirebaseEvents::SetControlType(bool isFirstSelect, Constants::ControlType controlType) {
    Send((isFirstSelect ? "c_controlType_first_" : "c_controlType_") + NameOf(controlType));
}

void FirebaseEvents::Rate(int starCount) {
    // A count of -1 stands for closing without a rating and gives "c_rate_us_close"; 4 gives
    // "c_rate_us_4".
    Send("c_rate_us_" + (starCount == -1 ? std::string("close") : std::to_string(starCount)));
}

void FirebaseEvents::OpenOtherGames(Constants::OtherGames gameName) {
    Send("c_open_other_game_" + NameOf(gameName));
}

void FirebaseEvents::InterstitialAdsShow() {
    Send("c_interstitial_show");
}

void FirebaseEvents::RewardedAdsShow(Constants::RewardType rewardType) {
    Send("c_rewarded_show");
    Send("c_reward_ads_" + NameOf(rewardType));
}

} // namespace FirebaseGame
