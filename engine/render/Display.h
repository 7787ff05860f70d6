// The app's way to the screen: a window or an offscreen target, the renderer on it, and the window's
// input. Typical use:
//   engine::Display display;
//   if (!display.OpenWindow()) return 1;          // print display.error(): one line
//   display.AttachInput(runtime);                 // mouse, fingers and keys feed engine::Input
//   while (display.PumpEvents()) { runtime.Step(dt); display.RenderFrame(); }
// Offscreen (no display server or GPU needed): OpenOffscreen(w, h), Step frames, Screenshot(path).
#pragma once
#include "engine/core/FramePacer.h"
#include "engine/render/Picture.h"

#include <functional>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class GlRenderer;
class OffscreenContext;
class RenderThread;
class Runtime;
class SdlInputSource;
class Window;
struct TemplateNode;

class Display {
  public:
    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;

    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The window titled "Norix". False, with a one-line reason in error(), when there is no display, no
    // OpenGL ES 3.0 or no font to draw text with.
    bool OpenWindow(int width = kDefaultWidth, int height = kDefaultHeight);
    // A framebuffer of width × height pixels through EGL. False with the reason like OpenWindow; a missing
    // font only warns (text is then not drawn).
    bool OpenOffscreen(int width = kDefaultWidth, int height = kDefaultHeight);
    bool isOpen() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    // Handles window events (resize updates Screen::width/height/dpi, F11 toggles fullscreen) and hands
    // input to the input source. While minimised it sleeps until the window is back. False once the
    // window is closed. Offscreen: always true.
    bool PumpEvents();
    // Makes the window's input the source of runtime's InputSystem.
    void AttachInput(Runtime& runtime);
    const std::shared_ptr<SdlInputSource>& input() const { return input_; }

    // Draws the current runtime (main camera, then the UI overlay) and shows it. A window presents at
    // most 60 frames per second (see SetFrameRate), even where the driver ignores vsync. A window draws on
    // a render thread of its own: this returns once the frame has been read from the runtime, which may
    // then change, and the frame is drawn and presented meanwhile. Offscreen, the frame is finished
    // before this returns, as a presented one would be.
    void RenderFrame();
    // Returns once the frames handed to the window's render thread are presented.
    void Finish();
    // Builds the driver's code for the pipeline states the current scene's renderers draw in, and those of
    // toCome (a template the scene builds as it starts), so that its first frames do not. A window does
    // it on its own before drawing a scene it has not warmed; call it once a scene has loaded to do it
    // before that scene's first step. Offscreen: nothing.
    void WarmScene(const TemplateNode* toCome = nullptr);
    // The window's frame cap in frames per second; 0 lifts it (and vsync, where the driver allows).
    void SetFrameRate(int fps);
    // Draws the current runtime and returns its pixels.
    Picture Capture();
    // Capture() written as a PNG; false (logged) when the file cannot be written.
    bool Screenshot(const std::string& path);

    // True once after the window lost the focus or was minimised, so the game can pause.
    bool TakeFocusLost();
    // The window's size in window coordinates and its full-screen state, to open it so again.
    bool WindowState(int& width, int& height, bool& isFullscreen) const;
    void SetFullscreen(bool isFullscreen);

  private:
    bool Fail(const std::string& reason);
    bool Handle(const SDL_Event& event);
    void UpdateSize();
    void Close();
    // Runs job with the GL context current: on the window's render thread, or here offscreen.
    void OnContext(const std::function<void()>& job);
    bool CanDraw() const;
    // With the context current, before a frame: a window's framebuffer bound, a newly loaded scene warmed.
    void BeginDraw();
    void Warm(const TemplateNode* toCome);

    std::unique_ptr<Window> window_;
    std::unique_ptr<OffscreenContext> offscreen_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<RenderThread> thread_; // a window's: its context is current there
    std::shared_ptr<SdlInputSource> input_;
    std::string error_;
    int width_ = 0, height_ = 0;
    bool focusLost_ = false;
    FramePacer pacer_{60};
    int warmedScene_ = 0; // Runtime::activeSceneId of the scene last warmed
};

} // namespace engine
