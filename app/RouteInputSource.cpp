/*
 * Feeds the game keyboard events from a parsed list of commands, with one Poll expected per frame.
 * Poll first lets go of a tapped jump, then runs commands until one has to wait; Run carries out
 * or tests a single command and tells whether it is done. Level lines only set `level` and never
 * enter the list. Position and ground contact are read from the live Norix object, so the frames
 * at which keys change depend on how the game responds.
 */
#include "RouteInputSource.h"

#include "engine/core/LineScript.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/GameConstants.h"
#include "game/player/Movement.h"
#include "game/player/Norix.h"

using engine::InputEvent;
using engine::Key;

std::optional<RouteInputSource> RouteInputSource::Parse(const std::string& text, std::string& error) {
    using engine::LineScript;
    RouteInputSource route;
    auto fault = LineScript::Read(text, [&](const LineScript::Line& line) -> std::string {
        Command c{line.words[0]};
        const bool needsValue = c.verb == "at" || c.verb == "wait" || c.verb == "level";
        const bool known = needsValue || c.verb == "right" || c.verb == "left" || c.verb == "stop" ||
                           c.verb == "jump" || c.verb == "grounded";
        if (!known || line.words.size() != (needsValue ? 2u : 1u))
            return "cannot read \"" + LineScript::Excerpt(line.text) + "\"";
        if (c.verb == "level") {
            long long level = 0;
            if (!LineScript::ParseInt(line.words[1], level, 0, Constants::GameConstants::LEVEL_COUNT - 1))
                return "level out of range \"" + LineScript::Excerpt(line.words[1]) + "\"";
            route.level = static_cast<int>(level);
            return {};
        }
        if (needsValue) {
            // A place along the level, or seconds of game time up to the longest run.
            const double lo = c.verb == "wait" ? 0 : -MAX_POSITION,
                         hi = c.verb == "wait" ? MAX_WAIT : MAX_POSITION;
            double value = 0;
            if (!LineScript::ParseFloat(line.words[1], value, lo, hi))
                return "bad number \"" + LineScript::Excerpt(line.words[1]) + "\"";
            c.value = static_cast<float>(value);
        }
        route.commands_.push_back(c);
        return {};
    });
    if (fault) {
        error = *fault;
        return std::nullopt;
    }
    if (route.level < 0) {
        error = "the route names no level";
        return std::nullopt;
    }
    return route;
}

std::optional<RouteInputSource> RouteInputSource::Load(const std::string& path, std::string& error) {
    auto text = engine::LineScript::Load(path, error);
    return text ? Parse(*text, error) : std::nullopt;
}

void RouteInputSource::Poll(std::vector<InputEvent>& out) {
    // The press went out in an earlier Poll, so releasing before any command runs gives the game
    // one poll with jump down.
    if (jumpDown_) {
        out.push_back(InputEvent::KeyUp(Key::Space));
        jumpDown_ = false;
    }
    // A command that returns false keeps its place and is tried again at the next Poll. With
    // "right", "wait 0.4", "jump", the first Poll presses right and starts the wait; the jump
    // comes once the time is up and Norix stands.
    while (next_ < commands_.size() && Run(commands_[next_], out))
        ++next_;
}

bool RouteInputSource::Run(const Command& c, std::vector<InputEvent>& out) {
    // Lets go of the old direction before pressing the new one, so the two are not held together.
    // From left, "right" sends Left up, then Right down; 0 only releases.
    auto hold = [&](int direction) {
        if (heldDirection_ == 1) out.push_back(InputEvent::KeyUp(Key::Right));
        if (heldDirection_ == -1) out.push_back(InputEvent::KeyUp(Key::Left));
        if (direction == 1) out.push_back(InputEvent::KeyDown(Key::Right));
        if (direction == -1) out.push_back(InputEvent::KeyDown(Key::Left));
        heldDirection_ = direction;
        return true;
    };
    // Looked up anew for each command, so no pointer is kept between polls. While there is no
    // Norix, "jump", "at" and "grounded" wait, but directions and "wait" still work.
    Game::Norix* norix = engine::Runtime::Current().FindObjectOfType<Game::Norix>();
    if (c.verb == "right") return hold(1);
    if (c.verb == "left") return hold(-1);
    if (c.verb == "stop") return hold(0);
    if (c.verb == "jump") {
        // A player presses jump when standing; in the air the press would be lost.
        if (jumpDown_ || !norix || !norix->movement || !norix->movement->isGrounded) return false;
        out.push_back(InputEvent::KeyDown(Key::Space));
        // Also holds back a second "jump" right behind this one until the next Poll has released
        // the key.
        jumpDown_ = true;
        return true;
    }
    if (c.verb == "wait") {
        // A negative value means no wait is running. The deadline is set once, when the command is
        // first reached, and later polls only compare with it.
        if (waitUntil_ < 0) waitUntil_ = engine::Time::time + c.value;
        // The small margin absorbs rounding in the game time, which could otherwise stretch a wait
        // by a frame.
        if (engine::Time::time + 1e-6 < waitUntil_) return false;
        // Cleared so that the next "wait" sets a deadline of its own.
        waitUntil_ = -1;
        return true;
    }
    if (!norix) return false;
    if (c.verb == "at") {
        float x = norix->transform().position().x;
        // Standing still counts as heading right. A place already passed is done at once: with
        // left held, "at 26.5" is met at x = 26.4.
        return heldDirection_ < 0 ? x <= c.value : x >= c.value;
    }
    return norix->movement && norix->movement->isGrounded; // "grounded"
}
