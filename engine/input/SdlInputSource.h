// Input from SDL events: the left mouse button is finger 0, real touches get the lowest free finger id
// and keep it until lifted, keys map to Key, and game controllers press the same keys. The window
// code hands every event to Handle().
#pragma once
#include "engine/input/InputSource.h"

#include <cstdint>
#include <map>
#include <set>

union SDL_Event;

namespace engine {

class SdlInputSource : public InputSource {
  public:
    ~SdlInputSource() override;

    // Window-to-pixel scale, for high-density screens where SDL reports mouse positions in points.
    void SetPixelScale(float scaleX, float scaleY);
    void Handle(const SDL_Event& event);
    // Focus lost: every finger is cancelled and every held key released.
    void CancelAll();
    void Poll(std::vector<InputEvent>& out) override;

  private:
    Vector2 MousePixels(int x, int y) const;
    Vector2 TouchPixels(float x, float y) const;
    int AcquireFinger(std::int64_t sdlFinger);
    void HandleKey(const SDL_Event& event);
    void HandleController(const SDL_Event& event);
    void Hold(Key key, unsigned holder, bool isDown);
    void ReleaseAll(unsigned holder);

    std::vector<InputEvent> queue_;
    std::map<std::int64_t, int> fingers_; // SDL finger id -> our id
    std::map<Key, unsigned> heldKeys_;    // key -> the holders keeping it down
    std::map<std::int32_t, void*> pads_;  // SDL joystick instance id -> SDL_GameController
    bool mouseDown_ = false;
    Vector2 mousePosition_{0, 0};
    float scaleX_ = 1, scaleY_ = 1;
};

} // namespace engine
