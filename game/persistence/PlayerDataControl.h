// Owner of the player's progress (frontier level, gold, plays: the progress record, held as stored)
// and of the level chosen for the next play. Decides which scene a play leads to and which stone world a
// level is in.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "game/core/Singleton.h"
#include "game/core/StoneType.h"
#include "game/persistence/PlayerData.h"

namespace Tarn {

class PlayerDataControl : public Game::Singleton<PlayerDataControl> {
  public:
    // Not stored.
    int SelectedLevel = 0;           // the level the next game scene plays
    int CurrentReadyLevelCount = -1; // levels available in this build, -1 for all

    static void Describe(engine::TypeBuilder<PlayerDataControl>& b);

    // The held record. Changing it directly does not save; the operations below do.
    const PlayerData& Data() const { return data_; }
    PlayerData& Data() { return data_; }
    int CurrentLevel() const { return data_.CURRENT_LEVEL; } // the frontier: every level below it is done
    int TotalGolds() const { return data_.TOTAL_GOLDS; }
    int TotalPlay() const { return data_.TOTAL_PLAY; } // level starts ever

    // The record from its file; a missing file leaves it as it is.
    void LoadPlayerData();
    // LoadPlayerData, then the selection starts at the frontier.
    void LoadData();
    void SavePlayerData();
    void SetSelectedLevel(int levelIndex);
    // Negative to spend; the spender checks the balance first. The total stays within 0 ... INT_MAX.
    void AddGolds(int goldAmount);
    // After a completed level: the frontier advances only when the frontier level was played.
    void NextLevel();
    // A completed level and the gold it earned, in one save, so that neither is stored without the other.
    void CompleteLevel(int golds);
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

  private:
    // Moves the selection on; true when that moved the frontier too.
    bool AdvanceSelection();

    PlayerData data_;
};

} // namespace Tarn
