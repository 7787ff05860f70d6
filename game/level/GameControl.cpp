/*
 * Takes one level from scene start to completion: Start sets up banner and sound, and PlayLevel
 * builds the level and then the player. The level number comes from PlayerDataControl, building is
 * left to LevelCreator, and ads, analytics and panels are reached through callbacks given to With.
 * Continue, RestartLevel and LevelComplete are registered as named operations in Describe.
 */
#include "game/level/GameControl.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/audio/MusicControl.h"
#include "game/audio/NorixSounds.h"
#include "game/camera/CameraTracker.h"
#include "game/core/GameConstants.h"
#include "game/core/IAdsService.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/ILevelPanels.h"
#include "game/core/Scenes.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"

namespace Game {

void GameControl::Describe(engine::TypeBuilder<GameControl>& b) {
    b.Field("createDirection", &GameControl::createDirection)
        .Field("prefabNorixSounds", &GameControl::prefabNorixSounds)
        .Field("isDisableAds", &GameControl::isDisableAds)
        .Field("isShowSkipButton", &GameControl::isShowSkipButton)
        .Field("isShowDifficulty", &GameControl::isShowDifficulty)
        .Field("isHideButtons", &GameControl::isHideButtons)
        .Op("Continue", &GameControl::Continue)
        .Op("RestartLevel", &GameControl::RestartLevel)
        .Op("LevelComplete", &GameControl::LevelComplete);
}

void GameControl::Start() {
    ShowBanner();
    CreateNorixSound();
    PlayLevel();
}

void GameControl::ShowBanner() {
    if (!isDisableAds) UIs::IAdsService::With("ShowBanner", [](UIs::IAdsService& ads) { ads.ShowBanner(); });
}

void GameControl::CreateNorixSound() {
    // Created before Instance is asked for below, so that the sound settings can reach the new
    // object.
    if (prefabNorixSounds) engine::Instantiate(prefabNorixSounds.Get());
    Sounds::NorixSounds::Instance()->SetSound();
    // Music is optional: without a MusicControl the level starts all the same.
    if (Sounds::MusicControl* music = Sounds::MusicControl::Instance())
        music->PlayWorldMusic(Tarn::PlayerDataControl::Instance()->SelectedLevel /
                              Constants::GameConstants::TOTAL_BLUE_STONES);
}

void GameControl::PlayLevel() {
    int level = Tarn::PlayerDataControl::Instance()->SelectedLevel;
    IAnalyticsEvents::With("the play event", [level](IAnalyticsEvents& e) { e.PlayLevel(level); });
    // The ads decide whether one is really shown; the level goes on either way.
    if (!isDisableAds)
        UIs::IAdsService::With("ShowInterstitial", [](UIs::IAdsService& ads) { ads.ShowInterstitial(); });
    SetTest();
    // Counted before the level is built, so a play whose build fails is counted as well.
    Tarn::PlayerDataControl::Instance()->AddPlay();
    // On failure there is no level to stand in, so neither the player nor the panels are made and
    // IsLevelFirstStart keeps its value.
    if (!CreateLevel()) return;
    CreateNorix();
    ILevelPanels::With("the level start panels", [this](ILevelPanels& p) {
        p.ShowPanelButtons(true);
        p.SetButtonsVisibility(isHideButtons);
        p.ShowLevelTextAnimation();
        p.ShowFadeScreen();
    });
    // Cleared last, once the level is up. LevelComplete sets it again, so further starts before
    // completion do not count as first ones.
    Tarn::DefaultDataControl::Instance()->IsLevelFirstStart = false;
}

void GameControl::SetTest() {
    if (!isShowSkipButton && !isShowDifficulty) return;
    ILevelPanels::With("the test buttons", [this](ILevelPanels& p) {
        if (isShowSkipButton) p.ShowButtonSkip(true);
        if (isShowDifficulty) p.ShowDifficulty();
    });
}

// False means there was no creator in the scene or the creator itself reported failure; PlayLevel
// stops on either.
bool GameControl::CreateLevel() {
    LevelCreator* creator = LevelCreator::Instance();
    if (!creator) {
        engine::Log::Error("The game scene has no LevelCreator");
        return false;
    }
    return creator->CreateLevel(Tarn::PlayerDataControl::Instance()->SelectedLevel);
}

void GameControl::CreateNorix() {
    if (LevelCreator* creator = LevelCreator::Instance()) creator->CreateNorix(isNorixRecreate_);
}

// Brings the player back into the level as it stands, without rebuilding it or counting another
// play.
void GameControl::Continue() {
    // Must be set before CreateNorix, which passes it on to tell a return from a first creation.
    // Nothing here resets it.
    isNorixRecreate_ = true;
    CreateNorix();
    ILevelPanels::With("ShowPanelButtons(true)", [](ILevelPanels& p) { p.ShowPanelButtons(true); });
    Sounds::NorixSounds::Instance()->PlaySound(Constants::NorixSoundIndex::CREATE, 1);
}

// Loads the whole scene anew, so unlike Continue it goes through Start again, with its banner,
// play count and level build.
void GameControl::RestartLevel() {
    engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::GAME));
}

void GameControl::LevelComplete() {
    IAnalyticsEvents::With("the completion event", [](IAnalyticsEvents& e) { e.LevelComplete(); });
    Tarn::DefaultDataControl::Instance()->IsLevelFirstStart = true;
    ILevelPanels::With("ShowPanelButtons(false)", [](ILevelPanels& p) { p.ShowPanelButtons(false); });
    // Tracking stops before the player is destroyed below, so the camera is not left following an
    // object that is gone.
    CameraControl::CameraTracker::Instance()->StopTracking();
    if (LevelCreator* creator = LevelCreator::Instance())
        if (auto* norix = dynamic_cast<engine::Component*>(creator->NorixDark()))
            engine::Destroy(&norix->gameObject());
    ILevelPanels::With("ShowLevelCompleteScreen", [](ILevelPanels& p) { p.ShowLevelCompleteScreen(); });
    auto* progress = Tarn::PlayerDataControl::Instance();
    // Stays 0 unless the panels fill it in. The callback writes to this local by reference, so it
    // has to run before With returns.
    int golds = 0;
    ILevelPanels::With("the level's gold", [&golds](ILevelPanels& p) { golds = p.CurrentLevelGolds(); });
    progress->CompleteLevel(golds);
    // Sent after CompleteLevel has been given this level's gold, so the milestone is reported with
    // that gold already handed in.
    IAnalyticsEvents::With("the gold milestone event", [](IAnalyticsEvents& e) { e.CollectedGolds(); });
}

} // namespace Game
