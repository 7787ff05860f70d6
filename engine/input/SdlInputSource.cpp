/*
 * Turns SDL events into InputEvents and queues them in order of arrival until Poll hands them
 * over. Handle is the way in: mouse and touch events become finger events there, while key and
 * controller events end up in Hold, which merges the devices that press the same key. The pressed
 * mouse button, the tracked fingers and the held keys are remembered between polls, so a move or
 * release with no matching press is dropped. CancelAll queues an ending for everything still down
 * and then forgets it.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Screen.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr int kMouseFinger = 0;
// One bit per holder, so a single value in heldKeys_ can name several: Left held by keyboard and
// stick is 1 | 4 = 5.
constexpr unsigned kKeyboard = 1, kPadButtons = 2, kPadStick = 4;
constexpr int kStickDeadZone = 12000; // of 32767: a resting stick never runs

Key KeyFromScancode(SDL_Scancode code) {
    // Relies on Key listing A to Z, Alpha1 to Alpha9 and F1 to F12 consecutively, as SDL does: D
    // is three past A in both. Reordering Key would break this.
    auto offset = [](Key first, int n) { return static_cast<Key>(static_cast<int>(first) + n); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return offset(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return offset(Key::Alpha1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return offset(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
    // SDL places 0 after 9, outside the 1 to 9 range above.
    case SDL_SCANCODE_0:
        return Key::Alpha0;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
        return Key::Return;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightControl;
    default:
        return Key::None;
    }
}

} // namespace

void SdlInputSource::SetPixelScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

// SDL counts y downwards from the top, so it is scaled first and then flipped: with scale 2 and a
// screen height of 1440, y = 100 becomes 1440 - 200 = 1240.
Vector2 SdlInputSource::MousePixels(int x, int y) const {
    return {static_cast<float>(x) * scaleX_,
            static_cast<float>(Screen::height) - static_cast<float>(y) * scaleY_};
}

// SDL reports touches as fractions of the window, so the pixel scale plays no part: y = 0.25 on a
// height of 720 becomes 540.
Vector2 SdlInputSource::TouchPixels(float x, float y) const {
    return {x * static_cast<float>(Screen::width), (1 - y) * static_cast<float>(Screen::height)};
}

// Counts up from 0 past the ids in use: with the mouse down and a touch on 1, the next touch gets
// 2. The finger must not be tracked yet, or its id would be overwritten.
int SdlInputSource::AcquireFinger(std::int64_t sdlFinger) {
    std::set<int> used;
    if (mouseDown_) used.insert(kMouseFinger);
    for (auto& [sdl, id] : fingers_)
        used.insert(id);
    int id = 0;
    while (used.count(id))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputSource::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse events on some systems; they are handled as fingers below.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return;
        mouseDown_ = true;
        mousePosition_ = MousePixels(e.button.x, e.button.y);
        queue_.push_back(InputEvent::FingerDown(kMouseFinger, mousePosition_));
        break;
    case SDL_MOUSEMOTION:
        // Motion without the button held is hovering, not a finger.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        mousePosition_ = MousePixels(e.motion.x, e.motion.y);
        queue_.push_back(InputEvent::FingerMove(kMouseFinger, mousePosition_));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
        mouseDown_ = false;
        mousePosition_ = MousePixels(e.button.x, e.button.y);
        queue_.push_back(InputEvent::FingerUp(kMouseFinger, mousePosition_));
        break;
    case SDL_FINGERDOWN:
        // A second down for a tracked finger is ignored, so the finger keeps its id.
        if (fingers_.count(e.tfinger.fingerId)) return;
        queue_.push_back(
            InputEvent::FingerDown(AcquireFinger(e.tfinger.fingerId), TouchPixels(e.tfinger.x, e.tfinger.y)));
        break;
    case SDL_FINGERMOTION:
        if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
            queue_.push_back(InputEvent::FingerMove(it->second, TouchPixels(e.tfinger.x, e.tfinger.y)));
        break;
    case SDL_FINGERUP:
        if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
            // The id is read through the iterator, so the event is queued before the erase.
            queue_.push_back(InputEvent::FingerUp(it->second, TouchPixels(e.tfinger.x, e.tfinger.y)));
            fingers_.erase(it);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(e);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        HandleController(e);
        break;
    default:
        break;
    }
}

void SdlInputSource::HandleKey(const SDL_Event& e) {
    Key key = KeyFromScancode(e.key.keysym.scancode);
    // Without the repeat check, a key still held after CancelAll would be pressed again by its
    // auto-repeat.
    if (key == Key::None || e.key.repeat) return;
    Hold(key, kKeyboard, e.type == SDL_KEYDOWN);
}

// A key is down while any of its holders (keyboard, pad buttons, stick) holds it, so a pad and the
// keyboard used together never release each other's keys.
void SdlInputSource::Hold(Key key, unsigned holder, bool isDown) {
    // Inserts 0 for a key nobody holds; the erase below takes it out again if it stays 0.
    unsigned& holders = heldKeys_[key];
    unsigned before = holders;
    holders = isDown ? holders | holder : holders & ~holder;
    // Only the first holder and the last release queue an event. Keyboard then stick on Left goes
    // 0, 1, 5 with one KeyDown; letting go in the same order goes 4, 0 with one KeyUp.
    if (!before && holders) queue_.push_back(InputEvent::KeyDown(key));
    if (before && !holders) queue_.push_back(InputEvent::KeyUp(key));
    // CancelAll sends a KeyUp for each entry, so keys without holders must not stay in the map.
    // The reference is dead after this line.
    if (!holders) heldKeys_.erase(key);
}

// Accepts several holder bits at once: releasing 2 | 4 from a key held by 7 leaves 1, so the
// keyboard keeps it down.
void SdlInputSource::ReleaseAll(unsigned holder) {
    // Keys are collected first because Hold may erase entries from the map being walked.
    std::vector<Key> held;
    for (auto& [key, holders] : heldKeys_)
        if (holders & holder) held.push_back(key);
    for (Key key : held)
        Hold(key, holder, false);
}

// Pads press the same keys as the keyboard: the stick or d-pad runs, A jumps, Start pauses.
void SdlInputSource::HandleController(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // The added event carries a device index but the removed event an instance id, so the pad
        // is stored under its instance id for removal to find it.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
            pads_.erase(it);
        }
        // Whatever the lost pad held is let go: nothing keeps running on its own.
        ReleaseAll(kPadButtons | kPadStick);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Key key = Key::None;
        switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
            key = Key::Space;
            break;
        case SDL_CONTROLLER_BUTTON_START:
            key = Key::Escape;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            key = Key::Left;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            key = Key::Right;
            break;
        default:
            return;
        }
        Hold(key, kPadButtons, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return;
        // Both keys are updated on every motion, so a jump from -20000 to 20000 releases Left
        // before it presses Right. Hold queues nothing when a state is unchanged.
        Hold(Key::Left, kPadStick, e.caxis.value < -kStickDeadZone);
        Hold(Key::Right, kPadStick, e.caxis.value > kStickDeadZone);
        break;
    default:
        break;
    }
}

// Removed pads were closed and erased earlier, so this closes just those still open.
SdlInputSource::~SdlInputSource() {
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
}

void SdlInputSource::CancelAll() {
    if (mouseDown_) queue_.push_back(InputEvent::FingerCancel(kMouseFinger));
    mouseDown_ = false;
    for (auto& [sdl, id] : fingers_)
        queue_.push_back(InputEvent::FingerCancel(id));
    fingers_.clear();
    // Bypasses Hold: one KeyUp per key, however many holders it has. A real release arriving later
    // finds no holder and queues nothing.
    for (auto& [key, holders] : heldKeys_)
        queue_.push_back(InputEvent::KeyUp(key));
    heldKeys_.clear();
}

// Appends to what the caller already has, then empties the queue so that no event is delivered
// twice.
void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

} // namespace engine
