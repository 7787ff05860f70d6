/*
 * Turns raw input events into per-frame touches and key states. FrameBegin first clears what
 * belonged to the last frame, then applies the events held back earlier, followed by the newly
 * polled ones. An event that would hide an earlier change of the same finger or key in this frame
 * is refused by the apply methods and kept in deferred_ for the next frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

void InputSystem::FrameBegin() {
    BeginFrame();
    std::vector<InputEvent> events;
    events.swap(deferred_);
    if (source_) source_->Poll(events);
    // Once one event of a finger or key waits, its later events wait too, so their order holds.
    std::vector<InputEvent> waiting;
    auto sameSubject = [](const InputEvent& a, const InputEvent& b) {
        // Key events carry finger id 0, which is also the mouse, so the kinds must match before
        // ids are compared.
        bool aKey = a.type == InputEvent::Type::KeyDown || a.type == InputEvent::Type::KeyUp;
        bool bKey = b.type == InputEvent::Type::KeyDown || b.type == InputEvent::Type::KeyUp;
        return aKey == bKey && (aKey ? a.key == b.key : a.fingerId == b.fingerId);
    };
    for (const InputEvent& e : events) {
        bool blocked =
            std::any_of(waiting.begin(), waiting.end(), [&](auto& w) { return sameSubject(w, e); });
        // For down, up, down of one key in a single poll, the first down applies now, the up next
        // frame and the second down the frame after.
        if (blocked || !Apply(e)) waiting.push_back(e);
    }
    deferred_ = std::move(waiting);
    // Without a source nobody will lift the fingers: end them.
    if (!source_)
        for (Touch& t : touches_)
            t.phase = TouchPhase::Canceled;
    anyKeyDown_ = pressed_.any() || std::any_of(touches_.begin(), touches_.end(),
                                                [](auto& t) { return t.phase == TouchPhase::Began; });
}

void InputSystem::BeginFrame() {
    // Finished touches have been visible for their one frame and go now. The survivors restart
    // without movement; held_ is left alone because it spans frames.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    pressed_.reset();
    released_.reset();
}

bool InputSystem::Apply(const InputEvent& e) {
    if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp) return ApplyKey(e);
    return ApplyFinger(e);
}

bool InputSystem::ApplyKey(const InputEvent& e) {
    size_t k = Index(e.key);
    // Unusable keys count as handled; returning false would put them back in the queue every
    // frame.
    if (e.key == Key::None || k >= kKeys) return true;
    if (e.type == InputEvent::Type::KeyDown) {
        if (released_[k]) return false;
        // A repeated down of a held key is not a new press, just as an up of a key that isn't held
        // is not a release.
        if (!held_[k]) pressed_[k] = true;
        held_[k] = true;
        return true;
    }
    if (pressed_[k]) return false;
    if (held_[k]) released_[k] = true;
    held_[k] = false;
    return true;
}

bool InputSystem::ApplyFinger(const InputEvent& e) {
    Touch* t = FindTouch(e.fingerId);
    switch (e.type) {
    case InputEvent::Type::FingerDown:
        if (!t) {
            touches_.push_back({e.fingerId, TouchPhase::Began, e.position, {0, 0}});
            return true;
        }
        // The same finger lifted this frame: it touches down again next frame.
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
        [[fallthrough]]; // a repeated down without an up is a move
    case InputEvent::Type::FingerMove:
        if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
        if (e.position != t->position) {
            // Moves within a frame add up: from x 0 to 3 and then to 5 gives a delta of 5.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began this frame stays Began, so the touch-down isn't lost to a move.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        }
        return true;
    case InputEvent::Type::FingerUp:
    case InputEvent::Type::FingerCancel:
        if (!t) return true;
        if (t->phase == TouchPhase::Began) return false;
        // Lifting may add a last stretch of movement; a cancel carries no position, so the last
        // known one stays.
        if (e.type == InputEvent::Type::FingerUp) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
        }
        t->phase = e.type == InputEvent::Type::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    default:
        return true;
    }
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

} // namespace engine
