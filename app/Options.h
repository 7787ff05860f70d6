// The norix command line.
#pragma once
#include <optional>
#include <string>

struct Options {
    static constexpr int MAX_FRAMES = 60 * 3600; // an hour at 60 frames a second
    bool headless = false;
    std::optional<int> scene;
    std::optional<int> level;
    std::string difficulty;
    int frames = 0; // 0: run until quit (windowed) or 600 frames (headless)
    std::string replay;
    std::string record;
    std::string route;
    std::string screenshot;
    int width = 1280;
    int height = 720;
    bool isSizeGiven = false; // --width or --height: the window opens at this size, not the last one
    std::string dataDir;
    std::optional<unsigned long long> seed;
    float fixedDt = 1.0f / 60.0f; // frame time of headless runs
    std::string trace;
    std::string remoteConfig; // URL or file the remote configuration is fetched from
    bool events = false;      // print the analytics event log and stop
    bool benchmark = false;   // print frame, CPU and memory figures at the end of a replay
    bool uncapped = false;    // no 60 fps frame cap in the window
    bool offscreen = false;   // play a replay into an offscreen framebuffer
    bool paced = false;       // headless or offscreen replay at its own frame rate
};

// Returns the exit code to stop with, or nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);
