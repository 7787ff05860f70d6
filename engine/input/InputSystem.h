// Builds each frame's touch list and key states at FrameBegin from the attached source.
// A touch that begins and ends within one frame is still seen as Began for a frame (its end arrives
// the frame after); likewise a key pressed and released within one frame reads as held for a frame.
#pragma once
#include "engine/core/System.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

#include <bitset>
#include <memory>
#include <vector>

namespace engine {

class InputSystem : public System {
  public:
    // Null detaches: no new events, live touches end at the next frame.
    void SetSource(std::shared_ptr<InputSource> source) { source_ = std::move(source); }
    const std::shared_ptr<InputSource>& source() const { return source_; }

    void FrameBegin() override;

    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
    bool GetKeyUp(Key key) const { return released_[Index(key)]; }
    // A key went down or a finger touched down this frame.
    bool anyKeyDown() const { return anyKeyDown_; }

  private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    void BeginFrame();
    // False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyKey(const InputEvent& event);
    bool ApplyFinger(const InputEvent& event);
    Touch* FindTouch(int fingerId);

    std::shared_ptr<InputSource> source_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> deferred_;
    std::bitset<kKeys> held_, pressed_, released_;
    bool anyKeyDown_ = false;
};

} // namespace engine
