#include "ReplayScript.h"

#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/AtomicFile.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

std::optional<ReplayKey> KeyByName(const std::string& name) {
    if (name == "left") return ReplayKey::Left;
    if (name == "right") return ReplayKey::Right;
    if (name == "jump") return ReplayKey::Jump;
    return std::nullopt;
}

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
    try {
        size_t used = 0;
        double seconds = std::stod(word, &used);
        if (used != word.size() || !std::isfinite(seconds) || seconds < 0 || seconds > 3600)
            return std::nullopt;
        return std::lround(seconds * fps);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void ReplayScript::Add(long frame, ReplayKey key, bool down) {
    Add(frame, down ? engine::InputEvent::KeyDown(KeyOf(key)) : engine::InputEvent::KeyUp(KeyOf(key)));
}

void ReplayScript::Add(long frame, const engine::InputEvent& event) {
    events[frame].push_back(event);
    lastFrame = std::max(lastFrame, frame + 1);
}

std::optional<ReplayScript> ReplayScript::Parse(const std::string& text, std::string& error) {
    ReplayScript script;
    std::istringstream in(text);
    std::string line;
    long frame = 0;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = "line " + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;)
            w.push_back(s);
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        if (std::isdigit(static_cast<unsigned char>(cmd[0]))) {
            engine::ScriptedInputSource raw;
            std::string rawError;
            if (!raw.Parse(line, rawError)) return fail(rawError.substr(rawError.find(':') + 2));
            for (auto& [at, event] : raw.events())
                script.Add(at, event);
            continue;
        }
        auto args = [&](size_t n) { return w.size() == n + 1; };
        if (cmd == "level" && args(1)) {
            try {
                script.level = std::stoi(w[1]);
            } catch (const std::exception&) {
                return fail("bad level number");
            }
            if (script.level < 0 || script.level > 59) return fail("level out of range");
        } else if (cmd == "scene" && args(1)) {
            try {
                script.scene = std::stoi(w[1]);
            } catch (const std::exception&) {
                return fail("bad scene number");
            }
            if (script.scene < 0) return fail("bad scene number");
        } else if (cmd == "difficulty" && args(1)) {
            script.difficulty = w[1];
        } else if (cmd == "seed" && args(1)) {
            try {
                script.seed = std::stoull(w[1]);
            } catch (const std::exception&) {
                return fail("bad seed");
            }
        } else if (cmd == "screen" && args(2)) {
            try {
                script.screenWidth = std::stoi(w[1]);
                script.screenHeight = std::stoi(w[2]);
            } catch (const std::exception&) {
                return fail("bad screen size");
            }
            if (script.screenWidth < 1 || script.screenHeight < 1) return fail("bad screen size");
        } else if (cmd == "fps" && args(1)) {
            try {
                script.fps = std::stoi(w[1]);
            } catch (const std::exception&) {
                return fail("bad fps");
            }
            if (script.fps < 10 || script.fps > 1000) return fail("fps out of range");
        } else if ((cmd == "press" || cmd == "release" || cmd == "tap") && args(1)) {
            auto key = KeyByName(w[1]);
            if (!key) return fail("unknown key \"" + w[1] + "\"");
            if (cmd == "tap") {
                script.Add(frame, *key, true);
                script.Add(frame + 1, *key, false);
            } else {
                script.Add(frame, *key, cmd == "press");
            }
        } else if (cmd == "hold" && args(2)) {
            auto key = KeyByName(w[1]);
            auto n = Frames(w[2], script.fps);
            if (!key) return fail("unknown key \"" + w[1] + "\"");
            if (!n) return fail("bad duration \"" + w[2] + "\"");
            script.Add(frame, *key, true);
            frame += *n;
            script.Add(frame, *key, false);
        } else if (cmd == "wait" && args(1)) {
            auto n = Frames(w[1], script.fps);
            if (!n) return fail("bad duration \"" + w[1] + "\"");
            frame += *n;
        } else if (cmd == "frames" && args(1)) {
            long n = -1;
            try {
                n = std::stol(w[1]);
            } catch (const std::exception&) {
            }
            if (n < 0 || n > 1000000) return fail("bad frame count");
            frame += n;
        } else {
            return fail("cannot read \"" + line + "\"");
        }
        script.lastFrame = std::max(script.lastFrame, frame);
    }
    if (script.level < 0 && script.scene < 0) {
        number = 0;
        error = "the replay names no level or scene";
        return std::nullopt;
    }
    return script;
}

std::optional<ReplayScript> ReplayScript::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::string ReplayScript::Write() const {
    using Type = engine::InputEvent::Type;
    std::ostringstream out;
    out << "# Norix replay\nlevel " << level << "\ndifficulty " << difficulty << "\nfps " << fps << "\nseed "
        << seed << "\nscreen " << screenWidth << " " << screenHeight << "\n";
    for (auto& [frame, list] : events)
        for (auto& e : list) {
            out << frame << " " << engine::EnumName(e.type);
            if (e.type == Type::KeyDown || e.type == Type::KeyUp)
                out << " " << engine::EnumName(e.key);
            else
                out << " " << e.fingerId;
            if (e.type == Type::FingerDown || e.type == Type::FingerMove || e.type == Type::FingerUp)
                out << " " << e.position.x << " " << e.position.y;
            out << "\n";
        }
    out << "frames " << lastFrame << " # the length of the run\n";
    return out.str();
}

void ReplayScript::Save(const std::string& path) const {
    std::string text = Write();
    engine::AtomicFile::Write(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}
