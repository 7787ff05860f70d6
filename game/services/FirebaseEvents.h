// The one place that composes and sends the game's analytics events. Names carry the information
// (zero-padded level numbers, difficulty and other enumeration names); almost none has parameters.
// Until the service is up (IsInitialize) every operation does nothing, and nothing is queued.
#pragma once
#include "game/core/ControlType.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/OtherGames.h"
#include "game/core/RewardType.h"
#include "game/core/Singleton.h"

#include <array>
#include <string>

namespace FirebaseGame {

class FirebaseEvents : public Game::Singleton<FirebaseEvents>, public Game::IAnalyticsEvents {
  public:
    // Settings-store keys remembering which gold milestone was sent, and the progress level of each.
    static constexpr std::array<const char*, 3> COLLECTED_GOLDS_EVENTS_PARAM = {
        "collectedGolds20", "collectedGolds40", "collectedGolds60"};
    static constexpr std::array<int, 3> COLLECTED_GOLDS_EVENTS_LEVELS = {20, 40, 60};
    static constexpr int GOLD_STEP = 50;         // the gold figure is rounded down to this step ...
    static constexpr int GOLD_STEP_LIMIT = 4950; // ... below this total

    bool IsInitialize = false;

    void PlayLevel(int levelIndex) override;
    void Death(int levelIndex) override;
    void Continue(int levelIndex, bool isContinueWithAds) override;
    void LevelComplete() override;
    // Once per milestone and installation.
    void CollectedGolds() override;
    void EasterEgg() override;
    void SpecialEvent(const std::string& eventText);
    void SetControlType(bool isFirstSelect, Constants::ControlType controlType) override;
    void Rate(int starCount) override;
    void OpenOtherGames(Constants::OtherGames gameName) override;
    void InterstitialAdsShow();
    void RewardedAdsShow(Constants::RewardType rewardType);

    // "07" for 7: at least two digits.
    static std::string LevelNumber(int levelIndex);
    // The gold figure of a milestone event.
    static int MilestoneGolds(int totalGolds);

  private:
    void Send(const std::string& eventName) const;
};

} // namespace FirebaseGame
