#include "game/persistence/PlayerDataControl.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameConstants.h"
#include "game/core/HelpScreens.h"
#include "game/core/Scenes.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/SaveLoad.h"

namespace Tarn {

using Constants::GameConstants;
using Constants::HelpScreens;

void PlayerDataControl::Describe(engine::TypeBuilder<PlayerDataControl>& b) {
    b.Op("SetSelectedLevel", &PlayerDataControl::SetSelectedLevel);
    b.Op("AddGolds", &PlayerDataControl::AddGolds);
    b.Op("NextLevel", &PlayerDataControl::NextLevel);
    b.Op("AddPlay", &PlayerDataControl::AddPlay);
    b.Op("LoadCurrentLevel", &PlayerDataControl::LoadCurrentLevel);
    b.Op("T_SetCurrentLevel", &PlayerDataControl::T_SetCurrentLevel);
}

// A missing file leaves the values as they are.
void PlayerDataControl::LoadPlayerData() {
    auto loaded = SaveLoad::LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME);
    if (!loaded) return;
    PLAYER_DATA = *loaded;
    CurrentLevel = PLAYER_DATA.CURRENT_LEVEL;
    TotalGolds = PLAYER_DATA.TOTAL_GOLDS;
    TotalPlay = PLAYER_DATA.TOTAL_PLAY;
}

void PlayerDataControl::LoadData() {
    LoadPlayerData();
    SelectedLevel = CurrentLevel;
}

void PlayerDataControl::SavePlayerData() {
    PLAYER_DATA.CURRENT_LEVEL = CurrentLevel;
    PLAYER_DATA.TOTAL_GOLDS = TotalGolds;
    PLAYER_DATA.TOTAL_PLAY = TotalPlay;
    SaveLoad::SaveData(PLAYER_DATA, FileNames::PLAYER_DATA_NAME);
}

void PlayerDataControl::SetSelectedLevel(int levelIndex) {
    SelectedLevel = levelIndex;
}

void PlayerDataControl::AddGolds(int goldAmount) {
    TotalGolds += goldAmount;
    SavePlayerData();
}

void PlayerDataControl::NextLevel() {
    if (SelectedLevel == CurrentLevel) {
        SelectedLevel += 1;
        CurrentLevel = SelectedLevel;
        SavePlayerData();
    } else {
        SelectedLevel += 1; // a replay of an earlier level: the frontier stays
    }
}

void PlayerDataControl::AddPlay() {
    TotalPlay += 1;
    SavePlayerData();
}

void PlayerDataControl::LoadCurrentLevel() {
    if (IsShowHelpScreen())
        engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::HELP));
    else if (IsAllReadyLevelsCompleted())
        engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::DEMO_END));
    else if (!IsGameCompleted())
        engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::GAME));
}

// Only a first play of the frontier level shows a help screen, never a replay.
bool PlayerDataControl::IsShowHelpScreen() const {
    if (SelectedLevel != CurrentLevel) return false;
    const DefaultDataControl* settings = DefaultDataControl::Instance();
    return (SelectedLevel == HelpScreens::HELP_SCREEN_0_SHOW_LEVEL_INDEX &&
            !settings->IsHelpScreen_0_Showed) ||
           (CurrentLevel == HelpScreens::HELP_SCREEN_1_SHOW_LEVEL_INDEX && !settings->IsHelpScreen_1_Showed);
}

bool PlayerDataControl::IsAllReadyLevelsCompleted() const {
    return CurrentReadyLevelCount != -1 && CurrentReadyLevelCount == SelectedLevel;
}

bool PlayerDataControl::IsGameCompleted() const {
    return SelectedLevel == GetTotalLevelCount();
}

int PlayerDataControl::GetTotalLevelCount() const {
    return GameConstants::TOTAL_BLUE_STONES + GameConstants::TOTAL_GREEN_STONES +
           GameConstants::TOTAL_RED_STONES;
}

Constants::StoneType PlayerDataControl::GetLevelStoneType() const {
    if (SelectedLevel < GameConstants::TOTAL_BLUE_STONES) return Constants::StoneType::BLUE;
    if (SelectedLevel < GameConstants::TOTAL_BLUE_STONES + GameConstants::TOTAL_GREEN_STONES)
        return Constants::StoneType::GREEN;
    return Constants::StoneType::RED;
}

void PlayerDataControl::T_SetCurrentLevel(int levelIndex) {
    CurrentLevel = levelIndex;
    SelectedLevel = levelIndex;
    SavePlayerData();
}

} // namespace Tarn
