// Owner of the player's progress (frontier level, gold, plays; the progress file) and of the level
// chosen for the next play. Decides which scene a play leads to and which stone world a level is in.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "game/core/Singleton.h"
#include "game/core/StoneType.h"
#include "game/persistence/PlayerData.h"

namespace Tarn {

class PlayerDataControl : public Game::Singleton<PlayerDataControl> {
  public:
    PlayerData PLAYER_DATA;
    int CurrentLevel = 0; // the frontier: every level below it has been completed
    int TotalGolds = 0;
    int TotalPlay = 0; // level starts ever
    // Not stored.
    int SelectedLevel = 0;           // the level the next game scene plays
    int CurrentReadyLevelCount = -1; // levels available in this build, -1 for all

    static void Describe(engine::TypeBuilder<PlayerDataControl>& b);

    void LoadPlayerData();
    // LoadPlayerData, then the selection starts at the frontier.
    void LoadData();
    void SavePlayerData();
    void SetSelectedLevel(int levelIndex);
    // Negative to spend; the spender checks the balance first.
    void AddGolds(int goldAmount);
    // After a completed level: the frontier advances only when the frontier level was played.
    void NextLevel();
    void AddPlay();
    // Help scene, demo end, or the game scene; nothing once all levels are done.
    void LoadCurrentLevel();
    bool IsShowHelpScreen() const;
    bool IsAllReadyLevelsCompleted() const;
    bool IsGameCompleted() const;
    int GetTotalLevelCount() const;
    int GetCurrentReadyLevelCount() const { return CurrentReadyLevelCount; }
    Constants::StoneType GetLevelStoneType() const;
    // Test aid: both the frontier and the selection, saved.
    void T_SetCurrentLevel(int levelIndex);
};

} // namespace Tarn
