// What the game reports to analytics from below the services layer: plays, deaths, continues,
// completions, gold milestones, the easter egg and the menus' choices. The analytics reporter
// implements it once the service has come up; until then a report is simply skipped (and logged),
// which is also what the reporter does while the service is down.
#pragma once
#include "game/core/ControlType.h"
#include "game/core/OtherGames.h"
#include "game/core/SceneInterface.h"

namespace Game {

class IAnalyticsEvents : public SceneInterface<IAnalyticsEvents> {
  public:
    static constexpr const char* PROVIDER = "analytics reporter";
    virtual ~IAnalyticsEvents() = default;

    virtual void PlayLevel(int levelIndex) = 0;
    virtual void Death(int levelIndex) = 0;
    virtual void Continue(int levelIndex, bool isContinueWithAds) = 0;
    // Before the progress advances.
    virtual void LevelComplete() = 0;
    // After the progress advanced and the level's gold was added.
    virtual void CollectedGolds() = 0;
    virtual void EasterEgg() = 0;
    virtual void SetControlType(bool isFirstSelect, Constants::ControlType controlType) = 0;
    // The stars sent, or -1 when the rating panel was closed.
    virtual void Rate(int starCount) = 0;
    virtual void OpenOtherGames(Constants::OtherGames gameName) = 0;
};

} // namespace Game
