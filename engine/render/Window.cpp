/*
 * Opens an SDL window with its GL context and wraps the calls that act on the pair. Open builds
 * the object step by step and hands it out only when both window and context exist, so the other
 * methods use them without checking. Sizes come in two units, window coordinates and framebuffer
 * pixels, and PixelScale converts between them.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

// Also runs on a half-built window when Open gives up, hence the null checks. The context goes
// before the window it was created for, and the video subsystem last.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::Open(int width, int height, const char* title, std::string& error) {
    // Touches are reported as fingers; do not let SDL repeat them as mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a Wayland socket SDL's Wayland probe only prints noise to stderr; skip it.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Game controllers are a convenience: without them the window works as before.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();
    // From here on, an early return destroys w, and its destructor shuts down the subsystems
    // started above.
    std::unique_ptr<Window> w(new Window());
    // SDL falls back to invisible drivers when no display server answers; a window there helps nobody
    // unless someone asked for it by SDL_VIDEODRIVER.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    // With SDL_VIDEODRIVER set to "offscreen" and that driver in use, the names match and opening
    // goes on; with the variable unset, the same driver is refused.
    if (invisible && !(asked && std::strcmp(asked, driver) == 0)) {
        error = "no display to open a window on (DISPLAY / WAYLAND_DISPLAY not set or not reachable)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    w->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL ES 3.0 context (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Vsync where the driver allows it; without it frames are paced by the caller's clock.
    SDL_GL_SetSwapInterval(1);
    return w;
}

void Window::MakeCurrent() const {
    SDL_GL_MakeCurrent(window_, context_);
}

void Window::Release() const {
    SDL_GL_MakeCurrent(window_, nullptr);
}

void Window::Swap() const {
    SDL_GL_SwapWindow(window_);
}

void Window::SetVsync(bool on) const {
    // The swap interval applies to the context current on the calling thread, so this one is made
    // current first and stays so afterwards.
    MakeCurrent();
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::ToggleFullscreen() {
    // Any overlap with the mask counts, and it includes SDL's plain fullscreen bit. Passing 0
    // below returns to windowed mode.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::fullscreen() const {
    return SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool isFullscreen) {
    // Toggling only on a difference makes repeated calls with the same value harmless.
    if (fullscreen() != isFullscreen) ToggleFullscreen();
}

void Window::Size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

bool Window::minimized() const {
    // A hidden window counts as minimized too.
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // The lower bound lets callers divide by either side.
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void Window::PixelScale(float& x, float& y) const {
    int pw = 1, ph = 1, ww = 1, wh = 1;
    DrawableSize(pw, ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // For example, 2880 pixels across 1440 window units give 2; a zero window size falls back to
    // 1.
    x = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
    y = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1;
}

float Window::Dpi() const {
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // The display index is negative on failure. The value requested is the diagonal DPI.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0;
    return dpi;
}

} // namespace engine
