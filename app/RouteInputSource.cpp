#include "RouteInputSource.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/player/Movement.h"
#include "game/player/Norix.h"

#include <sstream>

using engine::InputEvent;
using engine::Key;

std::optional<RouteInputSource> RouteInputSource::Parse(const std::string& text, std::string& error) {
    RouteInputSource route;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        Command c;
        if (!(words >> c.verb)) continue;
        bool needsValue = c.verb == "at" || c.verb == "wait" || c.verb == "level";
        bool known = needsValue || c.verb == "right" || c.verb == "left" || c.verb == "stop" ||
                     c.verb == "jump" || c.verb == "grounded";
        std::string rest;
        if (!known || (needsValue && !(words >> c.value)) || (words >> rest)) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return std::nullopt;
        }
        if (c.verb == "level")
            route.level = static_cast<int>(c.value);
        else
            route.commands_.push_back(c);
    }
    if (route.level < 0 || route.level > 59) {
        error = "the route names no level";
        return std::nullopt;
    }
    return route;
}

void RouteInputSource::Poll(std::vector<InputEvent>& out) {
    if (jumpDown_) {
        out.push_back(InputEvent::KeyUp(Key::Space));
        jumpDown_ = false;
    }
    while (next_ < commands_.size() && Run(commands_[next_], out))
        ++next_;
}

bool RouteInputSource::Run(const Command& c, std::vector<InputEvent>& out) {
    auto hold = [&](int direction) {
        if (heldDirection_ == 1) out.push_back(InputEvent::KeyUp(Key::Right));
        if (heldDirection_ == -1) out.push_back(InputEvent::KeyUp(Key::Left));
        if (direction == 1) out.push_back(InputEvent::KeyDown(Key::Right));
        if (direction == -1) out.push_back(InputEvent::KeyDown(Key::Left));
        heldDirection_ = direction;
        return true;
    };
    Game::Norix* norix = engine::Runtime::Current().FindObjectOfType<Game::Norix>();
    if (c.verb == "right") return hold(1);
    if (c.verb == "left") return hold(-1);
    if (c.verb == "stop") return hold(0);
    if (c.verb == "jump") {
        // A player presses jump when standing; in the air the press would be lost.
        if (jumpDown_ || !norix || !norix->movement || !norix->movement->isGrounded) return false;
        out.push_back(InputEvent::KeyDown(Key::Space));
        jumpDown_ = true;
        return true;
    }
    if (c.verb == "wait") {
        if (waitUntil_ < 0) waitUntil_ = engine::Time::time + c.value;
        if (engine::Time::time + 1e-6 < waitUntil_) return false;
        waitUntil_ = -1;
        return true;
    }
    if (!norix) return false;
    if (c.verb == "at") {
        float x = norix->transform().position().x;
        return heldDirection_ < 0 ? x <= c.value : x >= c.value;
    }
    return norix->movement && norix->movement->isGrounded; // "grounded"
}
