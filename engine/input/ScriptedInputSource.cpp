/*
 * Plays back input events from a text script in which each line gives a frame number, an event
 * name and its arguments. Parsed events are kept sorted by frame, with next_ marking the first one
 * not yet delivered. Each Poll hands out the events that are due and then advances the frame
 * counter, so it has to be called once per frame.
 */
#include "engine/input/ScriptedInputSource.h"

#include "engine/core/LineScript.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Matches the exact names in the enum's EnumInfo table; out is untouched when none fits.
template <class E> bool ParseName(const std::string& word, E& out) {
    for (auto& [value, name] : EnumInfo<E>::Entries())
        if (name == word) {
            out = value;
            return true;
        }
    return false;
}

bool ParseInt(const std::string& word, int& out, int lo) {
    long long v = 0;
    // The upper bound is the largest int because the result is narrowed below.
    if (!LineScript::ParseInt(word, v, lo, std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseFloat(const std::string& word, float& out) {
    constexpr double MAX = std::numeric_limits<float>::max();
    double v = 0;
    if (!LineScript::ParseFloat(word, v, -MAX, MAX)) return false;
    out = static_cast<float>(v);
    return true;
}

std::string Quoted(const std::string& word) {
    return "\"" + LineScript::Excerpt(word) + "\"";
}

// One line's words into an event; returns the reason on failure, empty on success.
std::string ParseEvent(const std::vector<std::string>& w, int& frame, InputEvent& e) {
    if (w.size() < 2) return "expected \"<frame> <event> ...\"";
    if (!ParseInt(w[0], frame, 0)) return "bad frame number " + Quoted(w[0]);
    if (!ParseName(w[1], e.type)) return "unknown event " + Quoted(w[1]);
    using T = InputEvent::Type;
    if (e.type == T::KeyDown || e.type == T::KeyUp) {
        if (w.size() != 3) return "expected \"" + w[1] + " <Key>\"";
        // Key::None is refused even if the table names it, since InputSystem would drop such an
        // event silently.
        if (!ParseName(w[2], e.key) || e.key == Key::None) return "unknown key " + Quoted(w[2]);
        return {};
    }
    bool needsPosition = e.type != T::FingerCancel;
    // The count includes the frame number and event name: "12 finger_down 0 100 200" has five
    // words, "12 finger_cancel 0" three.
    if (w.size() != (needsPosition ? 5u : 3u))
        return needsPosition ? "expected \"" + w[1] + " <id> <x> <y>\"" : "expected \"finger_cancel <id>\"";
    if (!ParseInt(w[2], e.fingerId, 0)) return "bad finger id " + Quoted(w[2]);
    if (needsPosition && (!ParseFloat(w[3], e.position.x) || !ParseFloat(w[4], e.position.y)))
        return "bad position " + Quoted(w[3] + " " + w[4]);
    return {};
}

} // namespace

bool ScriptedInputSource::ParseEventLine(const std::vector<std::string>& words, int& frame, InputEvent& event,
                                         std::string& reason) {
    reason = ParseEvent(words, frame, event);
    return reason.empty();
}

void ScriptedInputSource::Add(int frame, const InputEvent& event) {
    // Searching from next_ keeps delivered events in front, and upper_bound places an event after
    // others of its frame, so equal frames play in the order added. With frames 1, 3, 7 pending,
    // another 3 goes just before the 7.
    auto at = std::upper_bound(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), frame,
                               [](int f, const auto& entry) { return f < entry.first; });
    events_.insert(at, {frame, event});
}

bool ScriptedInputSource::Parse(std::string_view text, std::string& error) {
    // Filled on the side, so a fault in any line leaves this source as it was; success replaces
    // everything, including the playback position.
    ScriptedInputSource parsed;
    auto fault = LineScript::Read(text, [&](const LineScript::Line& line) {
        int frame = 0;
        InputEvent event;
        std::string reason = ParseEvent(line.words, frame, event);
        if (reason.empty()) parsed.Add(frame, event);
        return reason;
    });
    if (fault) {
        error = *fault;
        return false;
    }
    *this = std::move(parsed);
    return true;
}

void ScriptedInputSource::Poll(std::vector<InputEvent>& out) {
    // An event added for a frame already past is still due, and goes out at the next Poll.
    while (next_ < events_.size() && events_[next_].first <= frame_)
        out.push_back(events_[next_++].second);
    ++frame_;
}

} // namespace engine
