// Input from a list of per-frame events, for tests and replays. Frame 0 is the first frame that polls
// this source; each frame delivers its events in the order they were added.
//
// Text form (what replay files compile to), a line script (see LineScript) of one event a line:
//   <frame> key_down <Key>            12 key_down Space
//   <frame> key_up <Key>              20 key_up Space
//   <frame> finger_down <id> <x> <y>  30 finger_down 0 640 360
//   <frame> finger_move <id> <x> <y>  31 finger_move 0 700 360
//   <frame> finger_up <id> <x> <y>    40 finger_up 0 700 360
//   <frame> finger_cancel <id>        41 finger_cancel 1
// Keys are named as in Key.h (Left, Right, A, D, Space, Escape, ...); positions are pixels from the bottom
// left; frames are whole numbers >= 0, in any order.
#pragma once
#include "engine/input/InputSource.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ScriptedInputSource : public InputSource {
  public:
    void Add(int frame, const InputEvent& event);
    // Replaces the script with the text's events; false with "line N: reason" on the first bad line,
    // leaving the script unchanged.
    bool Parse(std::string_view text, std::string& error);
    // One line of that form, split into words; false with the reason when it is not an event.
    static bool ParseEventLine(const std::vector<std::string>& words, int& frame, InputEvent& event,
                               std::string& reason);

    void Poll(std::vector<InputEvent>& out) override;
    // Frames polled so far.
    int frame() const { return frame_; }
    // True once every scripted event has been delivered.
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<std::pair<int, InputEvent>>& events() const { return events_; }

  private:
    std::vector<std::pair<int, InputEvent>> events_; // sorted by frame, stable within a frame
    size_t next_ = 0;
    int frame_ = 0;
};

} // namespace engine
