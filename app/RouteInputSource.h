// Plays a route: keyboard input decided from where Norix is, for making replays of levels.
// A line script (see LineScript) of commands run in order:
//   level 2        the level the route is for
//   right | left   hold that direction (and let go of the other)
//   stop           let go of both directions
//   jump           tap jump once Norix stands on something
//   at 26.5        wait until Norix passes x = 26.5 in the direction held
//   grounded       wait until Norix stands on something
//   wait 0.4       wait seconds of game time
// Recording the run (--record) turns it into an ordinary replay.
#pragma once
#include "engine/input/InputSource.h"

#include <optional>
#include <string>
#include <vector>

class RouteInputSource : public engine::InputSource {
  public:
    struct Command {
        std::string verb;
        float value = 0;
    };

    static constexpr double MAX_POSITION = 1e6; // world units
    static constexpr double MAX_WAIT = 3600;    // seconds

    // Nothing, with `error` "line N: ...", when the text is not a route.
    static std::optional<RouteInputSource> Parse(const std::string& text, std::string& error);
    static std::optional<RouteInputSource> Load(const std::string& path, std::string& error);

    int level = -1;
    void Poll(std::vector<engine::InputEvent>& out) override;
    bool finished() const { return next_ >= commands_.size(); }

  private:
    // True when the command is done and the next one may run in the same frame.
    bool Run(const Command& c, std::vector<engine::InputEvent>& out);

    std::vector<Command> commands_;
    size_t next_ = 0;
    int heldDirection_ = 0; // -1 left, 1 right
    bool jumpDown_ = false;
    double waitUntil_ = -1;
};
