/*
 * Turns replay text into input events keyed by absolute frame, and back into text. Parse walks the
 * lines with a running frame: key commands file their events at it through Add, waits move it
 * forward, and lines that start with a digit bring a frame of their own. Load hands a file's text
 * to Parse, and Save stores what Write prints. A fault in one line discards the whole script, so a
 * caller gets either a complete replay or an error.
 */
#include "ReplayScript.h"

#include "DifficultyNames.h"
#include "engine/core/LineScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/GameConstants.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <spdlog/fmt/fmt.h>
#include <sstream>

namespace {

std::optional<ReplayKey> KeyByName(const std::string& name) {
    if (name == "left") return ReplayKey::Left;
    if (name == "right") return ReplayKey::Right;
    if (name == "jump") return ReplayKey::Jump;
    return std::nullopt;
}

// Jump has no case of its own and becomes Space through the default, as would a new ReplayKey
// added without a case here.
engine::Key KeyOf(ReplayKey key) {
    switch (key) {
    case ReplayKey::Left:
        return engine::Key::Left;
    case ReplayKey::Right:
        return engine::Key::Right;
    default:
        return engine::Key::Space;
    }
}

// Seconds to frames, rounded to the nearest frame so that "wait 0.5" at 60 fps is 30 frames.
std::optional<long> Frames(const std::string& word, int fps) {
    double seconds = 0;
    if (!engine::LineScript::ParseFloat(word, seconds, 0, ReplayScript::MAX_SECONDS)) return std::nullopt;
    // A time under half a frame vanishes: 0.01 s at 30 fps is 0.3 and gives 0 frames, which makes
    // a hold press and release within one frame.
    return std::lround(seconds * fps);
}

std::optional<long long> Number(const std::string& word, long long lo, long long hi) {
    long long n = 0;
    if (!engine::LineScript::ParseInt(word, n, lo, hi)) return std::nullopt;
    return n;
}

std::string Quoted(const std::string& word) {
    return "\"" + engine::LineScript::Excerpt(word) + "\"";
}

} // namespace

void ReplayScript::Add(long frame, ReplayKey key, bool down) {
    Add(frame, down ? engine::InputEvent::KeyDown(KeyOf(key)) : engine::InputEvent::KeyUp(KeyOf(key)));
}

void ReplayScript::Add(long frame, const engine::InputEvent& event) {
    // The first event of a frame creates its list and later ones go behind it, so events of one
    // frame keep the order in which they were added.
    events[frame].push_back(event);
    // The frame of the event itself must still run, hence the + 1: an event at 120 makes the run
    // 121 frames long. The max is needed because numbered lines may come in any order.
    lastFrame = std::max(lastFrame, frame + 1);
}

// Every frame stays within the longest run at the fastest frame rate while reading, and within the
// longest run at the script's own rate at the end.
std::optional<ReplayScript> ReplayScript::Parse(const std::string& text, std::string& error) {
    using engine::LineScript;
    constexpr long FRAME_LIMIT = static_cast<long>(MAX_FPS) * MAX_SECONDS;
    ReplayScript script;
    long frame = 0;
    auto fault = LineScript::Read(text, [&](const LineScript::Line& line) -> std::string {
        const std::vector<std::string>& w = line.words;
        // Relies on Read passing on only lines that have at least one word; neither w[0] nor
        // cmd[0] below is checked.
        const std::string& cmd = w[0];
        // Counts the words after the command. A known command with the wrong number of them
        // matches no branch and ends in the last else as "cannot read".
        auto args = [&](size_t n) { return w.size() == n + 1; };
        auto moveOn = [&](long frames) -> std::string {
            // Compares with what is left instead of adding first, so a huge count cannot overflow.
            // `frame` grows only here and never passes FRAME_LIMIT, so the difference is not
            // negative.
            if (frames > FRAME_LIMIT - frame) return "the replay runs longer than an hour";
            frame += frames;
            return {};
        };
        // The cast matters: isdigit is undefined for negative values, which a byte of non-ASCII
        // text has where char is signed.
        if (std::isdigit(static_cast<unsigned char>(cmd[0]))) {
            int at = 0;
            engine::InputEvent event;
            std::string reason;
            if (!engine::ScriptedInputSource::ParseEventLine(w, at, event, reason)) return reason;
            if (at >= FRAME_LIMIT) return "frame " + Quoted(w[0]) + " is past the longest run (an hour)";
            // Leaves `frame` alone: a command after a numbered line goes on from the last wait,
            // not from this event.
            script.Add(at, event);
            return {};
        }
        if (cmd == "level" && args(1)) {
            auto n = Number(w[1], 0, Constants::GameConstants::LEVEL_COUNT - 1);
            if (!n) return "level out of range " + Quoted(w[1]);
            script.level = static_cast<int>(*n);
        } else if (cmd == "scene" && args(1)) {
            auto n = Number(w[1], 0, std::numeric_limits<int>::max());
            if (!n) return "bad scene number " + Quoted(w[1]);
            script.scene = static_cast<int>(*n);
        } else if (cmd == "difficulty" && args(1)) {
            if (!DifficultyNames::Find(w[1])) return "unknown difficulty " + Quoted(w[1]);
            script.difficulty = w[1];
        } else if (cmd == "seed" && args(1)) {
            auto n = Number(w[1], 0, std::numeric_limits<long long>::max());
            if (!n) return "bad seed " + Quoted(w[1]);
            script.seed = static_cast<unsigned long long>(*n);
        } else if (cmd == "screen" && args(2)) {
            auto width = Number(w[1], 1, MAX_SCREEN_SIZE), height = Number(w[2], 1, MAX_SCREEN_SIZE);
            if (!width || !height) return "bad screen size";
            script.screenWidth = static_cast<int>(*width);
            script.screenHeight = static_cast<int>(*height);
        } else if (cmd == "fps" && args(1)) {
            auto n = Number(w[1], MIN_FPS, MAX_FPS);
            if (!n) return "fps out of range " + Quoted(w[1]);
            // Affects only the lines that follow, since durations become frames as they are read.
            // "wait 1" before "fps 30" stays 60 frames, which then play as two seconds.
            script.fps = static_cast<int>(*n);
        } else if ((cmd == "press" || cmd == "release" || cmd == "tap") && args(1)) {
            auto key = KeyByName(w[1]);
            if (!key) return "unknown key " + Quoted(w[1]);
            if (cmd == "tap") {
                script.Add(frame, *key, true);
                // The release lands one frame ahead but `frame` stays, so two taps without a wait
                // between them share the same two frames.
                script.Add(frame + 1, *key, false);
            } else {
                script.Add(frame, *key, cmd == "press");
            }
        } else if (cmd == "hold" && args(2)) {
            auto key = KeyByName(w[1]);
            auto n = Frames(w[2], script.fps);
            if (!key) return "unknown key " + Quoted(w[1]);
            if (!n) return "bad duration " + Quoted(w[2]);
            script.Add(frame, *key, true);
            // Moves time between press and release: "hold right 2.1" from frame 0 at 60 fps
            // presses at 0 and releases at 126.
            if (std::string tooLong = moveOn(*n); !tooLong.empty()) return tooLong;
            script.Add(frame, *key, false);
        } else if (cmd == "wait" && args(1)) {
            auto n = Frames(w[1], script.fps);
            if (!n) return "bad duration " + Quoted(w[1]);
            if (std::string tooLong = moveOn(*n); !tooLong.empty()) return tooLong;
        } else if (cmd == "frames" && args(1)) {
            auto n = Number(w[1], 0, FRAME_LIMIT);
            if (!n) return "bad frame count " + Quoted(w[1]);
            if (std::string tooLong = moveOn(static_cast<long>(*n)); !tooLong.empty()) return tooLong;
        } else {
            return "cannot read " + Quoted(std::string(line.text));
        }
        // A wait at the end of the script adds no event, so the length has to follow the running
        // frame as well.
        script.lastFrame = std::max(script.lastFrame, frame);
        return {};
    });
    if (fault) {
        error = *fault;
        return std::nullopt;
    }
    // Both start at -1 and are read as 0 or more, so a negative value means the line was absent.
    if (script.level < 0 && script.scene < 0) {
        error = "the replay names no level or scene";
        return std::nullopt;
    }
    // Can be checked only now that the final fps is known: 60 fps allows 216,000 frames. It tests
    // lastFrame because a numbered event may lie beyond the last wait.
    if (script.lastFrame > static_cast<long>(script.fps) * MAX_SECONDS) {
        error = "the replay runs longer than an hour";
        return std::nullopt;
    }
    return script;
}

std::optional<ReplayScript> ReplayScript::Load(const std::string& path, std::string& error) {
    auto text = engine::LineScript::Load(path, error);
    return text ? Parse(*text, error) : std::nullopt;
}

std::string ReplayScript::Write() const {
    using Type = engine::InputEvent::Type;
    std::ostringstream out;
    out << "# Norix replay\nlevel " << level << "\ndifficulty " << difficulty << "\nfps " << fps << "\nseed "
        << seed << "\nscreen " << screenWidth << " " << screenHeight << "\n";
    // The map iterates in ascending frame order. Each event is written with its absolute frame, so
    // no waits are needed between the lines.
    for (auto& [frame, list] : events)
        for (auto& e : list) {
            out << frame << " " << engine::EnumName(e.type);
            if (e.type == Type::KeyDown || e.type == Type::KeyUp)
                out << " " << engine::EnumName(e.key);
            else
                out << " " << e.fingerId;
            if (e.type == Type::FingerDown || e.type == Type::FingerMove || e.type == Type::FingerUp)
                out << fmt::format(" {} {}", e.position.x,
                                   e.position.y); // shortest text that reads back the same
            out << "\n";
        }
    // Keeps idle frames after the last event. The numbered lines above leave Parse's running frame
    // at 0, so this count reads back as the whole length and is not added to the events' frames.
    out << "frames " << lastFrame << " # the length of the run\n";
    return out.str();
}

void ReplayScript::Save(const std::string& path) const {
    std::string text = Write();
    engine::AtomicFile::Write(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}
