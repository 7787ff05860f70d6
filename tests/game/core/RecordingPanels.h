// Stands in for the game scene's HUD: records every call the level flow makes on it.
#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/ILevelPanels.h"

#include <string>
#include <vector>

namespace gametest {

// Calls are kept as text in the order they arrive, so tests can check both sequence and number.
class RecordingPanels : public engine::Behaviour, public Game::ILevelPanels {
  public:
    std::vector<std::string> calls;
    // -1 means SetStones was never called, while 0 means it was given an empty list.
    int stoneCount = -1;
    // Set by the test and handed back by CurrentLevelGolds, which leaves no entry in `calls`.
    int levelGolds = 0;
    Game::LevelExit* levelExit = nullptr;

    void ShowPanelButtons(bool isShow) override {
        Note(isShow ? "ShowPanelButtons(true)" : "ShowPanelButtons(false)");
    }
    // The flag is dropped, so showing and hiding leave the same entry.
    void SetButtonsVisibility(bool) override { Note("SetButtonsVisibility"); }
    void ShowButtonSkip(bool) override { Note("ShowButtonSkip"); }
    void SetContinueOn(bool isContinueOn) override {
        Note(isContinueOn ? "SetContinueOn(true)" : "SetContinueOn(false)");
    }
    void ShowDifficulty() override { Note("ShowDifficulty"); }
    void SetStones(const std::vector<engine::Component*>& stones) override {
        stoneCount = static_cast<int>(stones.size());
        Note("SetStones");
    }
    void SetLevelExit(Game::LevelExit& exit) override {
        levelExit = &exit;
        Note("SetLevelExit");
    }
    void ShowLevelTextAnimation() override { Note("ShowLevelTextAnimation"); }
    void ShowBossTextAnimation() override { Note("ShowBossTextAnimation"); }
    void ShowFadeScreen() override { Note("ShowFadeScreen"); }
    void ShowLevelCompleteScreen() override { Note("ShowLevelCompleteScreen"); }
    int CurrentLevelGolds() const override { return levelGolds; }
    // The text becomes part of the entry: "Hi" is noted as "SetMessage(Hi)".
    void SetMessage(const std::string& text, float) override { Note("SetMessage(" + text + ")"); }

    // Matches whole entries only: after ShowPanelButtons(true), counting "ShowPanelButtons" gives
    // 0 and "ShowPanelButtons(true)" gives 1.
    int Count(const std::string& call) const {
        int n = 0;
        for (auto& c : calls)
            n += c == call;
        return n;
    }

  private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

} // namespace gametest
