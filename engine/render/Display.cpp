#include "engine/render/Display.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/FontFace.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <thread>
#include <utility>

namespace engine {

namespace {
constexpr const char* kTitle = "Norix";
constexpr const char* kNoFont = "no font found: install fonts-dejavu-core (DejaVuSans.ttf)";
} // namespace

Display::Display() : input_(std::make_shared<SdlInputSource>()) {}

Display::~Display() {
    Close();
}

void Display::Close() {
    // The renderer's GL objects go with their context current, and the context is let go by the render
    // thread before the window deletes it.
    if (renderer_ || thread_)
        OnContext([this] {
            renderer_.reset();
            if (window_) window_->Release();
        });
    thread_.reset();
    offscreen_.reset();
    window_.reset();
}

// The caller reports the reason (one line): the app prints it and exits.
bool Display::Fail(const std::string& reason) {
    error_ = reason;
    Close();
    return false;
}

bool Display::OpenWindow(int width, int height) {
    if (width < 1 || height < 1) return Fail("window size must be at least 1x1");
    // The font files are read while the window and its context open: the font is not touched here until
    // the reader is done.
    std::jthread fonts([] { FontFace::Regular(); });
    window_ = Window::Open(width, height, kTitle, error_);
    if (!window_) return Fail(error_);
    // The context moves to the render thread, which draws and presents while this one steps. The overlay's
    // states build there while the caller goes on to load its first scene.
    window_->Release();
    thread_ = std::make_unique<RenderThread>();
    thread_->Run([this](const std::function<void()>& release) {
        window_->MakeCurrent();
        renderer_ = GlRenderer::Create(error_);
        if (!renderer_) return;
        release();
        renderer_->Warm();
    });
    if (!renderer_) return Fail(error_);
    fonts.join();
    if (!FontFace::Regular()) return Fail(kNoFont);
    UpdateSize();
    return true;
}

bool Display::OpenOffscreen(int width, int height) {
    if (width < 1 || height < 1) return Fail("offscreen size must be at least 1x1");
    offscreen_ = OffscreenContext::Create(width, height, error_);
    if (!offscreen_) return Fail(error_);
    renderer_ = GlRenderer::Create(error_);
    if (!renderer_) return Fail(error_);
    if (!FontFace::Regular()) Log::Warning("{}; text is not drawn", kNoFont);
    width_ = Screen::width = width;
    height_ = Screen::height = height;
    return true;
}

void Display::UpdateSize() {
    window_->DrawableSize(width_, height_);
    Screen::width = width_;
    Screen::height = height_;
    if (float dpi = window_->Dpi(); dpi > 0) Screen::dpi = dpi;
    float sx = 1, sy = 1;
    window_->PixelScale(sx, sy);
    input_->SetPixelScale(sx, sy);
}

void Display::AttachInput(Runtime& runtime) {
    runtime.GetSystem<InputSystem>().SetSource(input_);
}

bool Display::PumpEvents() {
    if (!window_) return true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!Handle(event)) return false;
    // A minimised window draws nothing: block on events instead of spinning.
    while (window_->minimized()) {
        if (!SDL_WaitEvent(&event)) return true;
        if (!Handle(event)) return false;
    }
    return true;
}

bool Display::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_->id()) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            UpdateSize();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            input_->CancelAll();
            focusLost_ = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            return false;
        default:
            break;
        }
    }
    if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_F11)
        window_->ToggleFullscreen();
    input_->Handle(event);
    return true;
}

bool Display::TakeFocusLost() {
    return std::exchange(focusLost_, false);
}

bool Display::WindowState(int& width, int& height, bool& isFullscreen) const {
    if (!window_) return false;
    window_->Size(width, height);
    isFullscreen = window_->fullscreen();
    return true;
}

void Display::SetFullscreen(bool isFullscreen) {
    if (window_) window_->SetFullscreen(isFullscreen);
}

void Display::OnContext(const std::function<void()>& job) {
    if (thread_) return thread_->Run(job);
    if (offscreen_) offscreen_->Bind();
    job();
}

bool Display::CanDraw() const {
    return renderer_ && !(window_ && window_->minimized());
}

void Display::BeginDraw() {
    if (!window_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (Runtime::HasCurrent() && Runtime::Current().activeSceneId() != warmedScene_) Warm(nullptr);
}

void Display::Warm(const TemplateNode* toCome) {
    renderer_->WarmScene(toCome);
    warmedScene_ = Runtime::Current().activeSceneId();
}

void Display::WarmScene(const TemplateNode* toCome) {
    if (!window_ || !renderer_ || !Runtime::HasCurrent()) return;
    OnContext([&] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Warm(toCome);
    });
}

void Display::RenderFrame() {
    if (!CanDraw()) return;
    if (!window_) {
        OnContext([this] {
            renderer_->Draw(width_, height_);
            glFinish();
        });
        return;
    }
    // This thread waits while the frame is read from the scene, and steps the next one while it is drawn.
    thread_->Run([this, width = width_, height = height_](const std::function<void()>& release) {
        BeginDraw();
        renderer_->Gather(width, height);
        release();
        renderer_->Submit();
        window_->Swap();
    });
    // Presenting returns at once without working vsync.
    pacer_.Wait();
}

void Display::Finish() {
    if (thread_) thread_->Run([] {});
}

void Display::SetFrameRate(int fps) {
    pacer_.SetRate(fps);
    if (window_) OnContext([this] { window_->SetVsync(pacer_.rate() > 0); });
}

Picture Display::Capture() {
    if (!CanDraw()) return {};
    Picture image;
    OnContext([&] {
        BeginDraw();
        renderer_->Draw(width_, height_);
        image = GlRenderer::ReadPixels(width_, height_);
    });
    return image;
}

bool Display::Screenshot(const std::string& path) {
    Picture image = Capture();
    if (image.width == 0) {
        Log::Error("Screenshot {}: nothing to capture ({})", path,
                   isOpen() ? "window minimised" : "no display open");
        return false;
    }
    if (!image.SavePng(path)) {
        Log::Error("Screenshot {}: cannot write the file", path);
        return false;
    }
    return true;
}

} // namespace engine
