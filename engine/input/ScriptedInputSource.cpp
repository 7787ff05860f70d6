#include "engine/input/ScriptedInputSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace engine {

namespace {

template <class E> bool ParseName(const std::string& word, E& out) {
    for (auto& [value, name] : EnumInfo<E>::Entries())
        if (name == word) {
            out = value;
            return true;
        }
    return false;
}

bool ParseInt(const std::string& word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

bool ParseFloat(const std::string& word, float& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// One line's words into an event; returns the reason on failure, empty on success.
std::string ParseEvent(const std::vector<std::string>& w, int& frame, InputEvent& e) {
    if (w.size() < 2) return "expected \"<frame> <event> ...\"";
    if (!ParseInt(w[0], frame) || frame < 0) return "bad frame number \"" + w[0] + "\"";
    if (!ParseName(w[1], e.type)) return "unknown event \"" + w[1] + "\"";
    using T = InputEvent::Type;
    if (e.type == T::KeyDown || e.type == T::KeyUp) {
        if (w.size() != 3) return "expected \"" + w[1] + " <Key>\"";
        if (!ParseName(w[2], e.key) || e.key == Key::None) return "unknown key \"" + w[2] + "\"";
        return {};
    }
    bool needsPosition = e.type != T::FingerCancel;
    if (w.size() != (needsPosition ? 5u : 3u))
        return needsPosition ? "expected \"" + w[1] + " <id> <x> <y>\"" : "expected \"finger_cancel <id>\"";
    if (!ParseInt(w[2], e.fingerId) || e.fingerId < 0) return "bad finger id \"" + w[2] + "\"";
    if (needsPosition && (!ParseFloat(w[3], e.position.x) || !ParseFloat(w[4], e.position.y)))
        return "bad position \"" + w[3] + " " + w[4] + "\"";
    return {};
}

} // namespace

void ScriptedInputSource::Add(int frame, const InputEvent& event) {
    auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), frame,
                               [](int f, const auto& entry) { return f < entry.first; });
    events_.insert(at, {frame, event});
}

bool ScriptedInputSource::Parse(std::string_view text, std::string& error) {
    ScriptedInputSource parsed;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
        if (w.empty()) continue;
        int frame = 0;
        InputEvent event;
        if (std::string reason = ParseEvent(w, frame, event); !reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        parsed.Add(frame, event);
    }
    *this = std::move(parsed);
    return true;
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& out) {
    while (next_ < events_.size() && events_[next_].first <= frame_)
        out.push_back(events_[next_++].second);
    ++frame_;
}

} // namespace engine
