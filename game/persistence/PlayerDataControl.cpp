/*
 * Moves the player's selection and frontier through the levels and saves the progress record when
 * it changes through these operations. LoadData puts SelectedLevel at the frontier and
 * SetSelectedLevel can move it elsewhere for a replay. AdvanceSelection then steps it on, taking
 * the frontier along only if the two were equal. LoadCurrentLevel chooses the next scene from the
 * same two values.
 */
#include "game/persistence/PlayerDataControl.h"

#include "engine/core/SceneManager.h"
#include "game/core/GameConstants.h"
#include "game/core/HelpScreens.h"
#include "game/core/Scenes.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/SaveLoad.h"

#include <algorithm>
#include <limits>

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

namespace {

// Gold and counters stop at the ends of int instead of wrapping.
int SaturatingAdd(int value, int amount) {
    int sum = 0;
    // The floor is 0 even without overflow: 50 plus -80 gives 0, not -30.
    if (!__builtin_add_overflow(value, amount, &sum)) return std::max(sum, 0);
    // Addition overflows only when both operands have the same sign, so the sign of amount tells
    // which end was passed.
    return amount > 0 ? std::numeric_limits<int>::max() : 0;
}

} // namespace

void PlayerDataControl::LoadPlayerData() {
    if (auto loaded = SaveLoad::LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME)) data_ = *loaded;
}

void PlayerDataControl::LoadData() {
    LoadPlayerData();
    SelectedLevel = data_.CURRENT_LEVEL;
}

void PlayerDataControl::SavePlayerData() {
    SaveLoad::SaveData(data_, FileNames::PLAYER_DATA_NAME);
}

void PlayerDataControl::SetSelectedLevel(int levelIndex) {
    SelectedLevel = levelIndex;
}

void PlayerDataControl::AddGolds(int goldAmount) {
    data_.TOTAL_GOLDS = SaturatingAdd(data_.TOTAL_GOLDS, goldAmount);
    SavePlayerData();
}

bool PlayerDataControl::AdvanceSelection() {
    // Must be compared before the step below. With selection and frontier both 3, both become 4;
    // with selection 1 and frontier 3, only the selection moves, to 2.
    const bool frontier = SelectedLevel == data_.CURRENT_LEVEL;
    SelectedLevel += 1;
    if (frontier) data_.CURRENT_LEVEL = SelectedLevel; // else a replay of an earlier level
    return frontier;
}

void PlayerDataControl::NextLevel() {
    // A replay changes only the selection, which isn't stored, so there is nothing to save.
    if (AdvanceSelection()) SavePlayerData();
}

void PlayerDataControl::CompleteLevel(int golds) {
    // The result isn't needed: gold can change on a replay too, so the save below happens either
    // way.
    AdvanceSelection();
    data_.TOTAL_GOLDS = SaturatingAdd(data_.TOTAL_GOLDS, golds);
    SavePlayerData();
}

void PlayerDataControl::AddPlay() {
    data_.TOTAL_PLAY = SaturatingAdd(data_.TOTAL_PLAY, 1);
    SavePlayerData();
}

void PlayerDataControl::LoadCurrentLevel() {
    // The order sets the priority: a help screen still due comes before the demo end.
    if (IsShowHelpScreen())
        engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::HELP));
    else if (IsAllReadyLevelsCompleted())
        engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::DEMO_END));
    else if (!IsGameCompleted())
        engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::GAME));
}

// Only a first play of the frontier level shows a help screen, never a replay.
bool PlayerDataControl::IsShowHelpScreen() const {
    // Past this line the selection equals the frontier, so the two tests below compare the same
    // number although they name it differently.
    if (SelectedLevel != CurrentLevel()) return false;
    const DefaultDataControl* settings = DefaultDataControl::Instance();
    return (SelectedLevel == HelpScreens::HELP_SCREEN_0_SHOW_LEVEL_INDEX &&
            !settings->IsHelpScreen_0_Showed()) ||
           (CurrentLevel() == HelpScreens::HELP_SCREEN_1_SHOW_LEVEL_INDEX &&
            !settings->IsHelpScreen_1_Showed());
}

bool PlayerDataControl::IsAllReadyLevelsCompleted() const {
    // Levels count from 0, so with 5 ready levels the indices 0 to 4 are playable and selection 5
    // is the end of the demo.
    return CurrentReadyLevelCount != -1 && CurrentReadyLevelCount == SelectedLevel;
}

bool PlayerDataControl::IsGameCompleted() const {
    return SelectedLevel == GetTotalLevelCount();
}

int PlayerDataControl::GetTotalLevelCount() const {
    return GameConstants::LEVEL_COUNT;
}

Constants::StoneType PlayerDataControl::GetLevelStoneType() const {
    // The stone worlds are consecutive runs of levels, so the first green level has the index
    // TOTAL_BLUE_STONES. Everything after the green run is red, including the selection past the
    // last level.
    if (SelectedLevel < GameConstants::TOTAL_BLUE_STONES) return Constants::StoneType::BLUE;
    if (SelectedLevel < GameConstants::TOTAL_BLUE_STONES + GameConstants::TOTAL_GREEN_STONES)
        return Constants::StoneType::GREEN;
    return Constants::StoneType::RED;
}

void PlayerDataControl::T_SetCurrentLevel(int levelIndex) {
    data_.CURRENT_LEVEL = levelIndex;
    // Keeping the two equal makes the next completed level count as a frontier play.
    SelectedLevel = levelIndex;
    SavePlayerData();
}

} // namespace Tarn
