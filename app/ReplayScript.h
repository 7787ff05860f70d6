// A replay: the level it is for and the input events of the run, frame by frame.
// Text form, a line script (see LineScript):
//   level 3            difficulty Normal      fps 60      seed 7      screen 1280 720
//   scene 4            (instead of a level: input for a scene, e.g. to open a menu for a screenshot)
//   press right        release right          tap jump    (down one frame, then up)
//   wait 0.5           frames 12              hold right 2.1   (press, wait, release)
//   120 finger_down 0 300 80                  (a raw input event at an absolute frame, as recorded)
// Commands run in order; only waits move time on. Keys: left, right, jump (the desktop keys).
// A replay lasts at most MAX_SECONDS of game time, as long as a level may be played.
#pragma once
#include "engine/input/InputEvent.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

enum class ReplayKey { Left, Right, Jump };

class ReplayScript {
  public:
    static constexpr int MAX_SECONDS = 3600;
    static constexpr int MIN_FPS = 10;
    static constexpr int MAX_FPS = 1000;
    static constexpr int MAX_SCREEN_SIZE = 8192;

    int level = -1;
    int scene = -1; // a scene to play instead of a level
    std::string difficulty = "Normal";
    int fps = 60;
    unsigned long long seed = 1;
    int screenWidth = 1280, screenHeight = 720;
    std::map<long, std::vector<engine::InputEvent>> events; // by frame, from 0
    long lastFrame = 0;                                     // frame after the last command

    // Parses the text; on a fault returns nothing and sets `error` to "line N: ...".
    static std::optional<ReplayScript> Parse(const std::string& text, std::string& error);
    static std::optional<ReplayScript> Load(const std::string& path, std::string& error);
    // Writes a script that parses back to the same events (waits in whole frames).
    std::string Write() const;
    // Atomic replacement; throws std::system_error naming the file on failure.
    void Save(const std::string& path) const;

    void Add(long frame, ReplayKey key, bool down);
    void Add(long frame, const engine::InputEvent& event);
};
