// The SDL window with its OpenGL ES 3.0 context: resizable, vsync, F11 fullscreen on the desktop.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
  public:
    ~Window();
    // Null with a one-line reason when there is no display or no GL ES 3 context.
    static std::unique_ptr<Window> Open(int width, int height, const char* title, std::string& error);

    void MakeCurrent() const;
    // Makes no context current on the calling thread, so that another thread can make this one current.
    void Release() const;
    void Swap() const;
    // Waits for the screen's refresh at each swap (on by default).
    void SetVsync(bool on) const;
    void ToggleFullscreen();
    bool fullscreen() const;
    void SetFullscreen(bool isFullscreen);
    // In window coordinates (the size asked for at Open), not pixels.
    void Size(int& width, int& height) const;
    bool minimized() const;
    std::uint32_t id() const;
    // Framebuffer size in pixels, at least 1×1.
    void DrawableSize(int& width, int& height) const;
    // Pixels per window coordinate (above 1 on high-density screens).
    void PixelScale(float& x, float& y) const;
    // Dots per inch of the screen the window is on; 0 when unknown.
    float Dpi() const;

  private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
};

} // namespace engine
