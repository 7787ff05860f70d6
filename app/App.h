// Runs one of the modes of the norix executable over the engine runtime.
#pragma once
#include "Options.h"
#include "ReplayScript.h"

#include "engine/core/Runtime.h"
#include "engine/render/Display.h"

#include <memory>
#include <optional>
#include <string>

class App {
  public:
    explicit App(Options options);
    ~App();
    int Run();
    // After a replay: its end state (see StateDigest), empty before.
    const std::string& finalState() const { return finalState_; }

  private:
    int RunMode();
    int Finish(int code) const;
    int RunScene();
    int RunLevel();
    int RunWindow();
    static constexpr const char* WINDOW_WIDTH_KEY = "norix.windowWidth";
    static constexpr const char* WINDOW_HEIGHT_KEY = "norix.windowHeight";
    static constexpr const char* WINDOW_FULLSCREEN_KEY = "norix.windowFullscreen";
    static constexpr int MIN_WINDOW_SIZE = 200, MAX_WINDOW_SIZE = 8192;
    void LoadWindowState(int& width, int& height, bool& isFullscreen);
    void SaveWindowState();
    int RunScreenshot();
    void StartGame();
    bool Boot();
    bool PrepareLevel(int level, const std::string& difficulty);
    // Has the window build the pipeline states of the prepared level before its first frame.
    void WarmLevel(int level);
    bool LevelCompleted() const;
    int PlayReplay(const ReplayScript& replay);
    bool OpenReplayDisplay(const ReplayScript& replay);
    bool OpenWindowAndAudio(int width, int height);
    std::optional<ReplayScript> LoadReplay() const;
    ReplayScript NewRecording(int level) const;
    bool SaveRecording(const ReplayScript& recording) const;
    void FeedReplay(const ReplayScript& replay);
    int PlayRoute();
    void PrintSummary() const;
    int PrintEvents() const;
    void StepFrame(float dt);
    void Trace() const;

    Options options_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::Display> display_;
    std::string temporaryDataDir_; // removed at exit
    int level_ = -1;
    bool levelFailed_ = false;
    bool unattended_ = false; // no player: failures end the run with an error
    std::string finalState_;
};
