// A GL ES 3 context with no window: EGL on Mesa's surfaceless platform (no display server, no GPU
// needed), else the default EGL display; drawing goes to a framebuffer object of the given size.
#pragma once
#include <GLES3/gl3.h>

#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
  public:
    ~OffscreenContext();
    // Null with a one-line reason when no context can be made.
    static std::unique_ptr<OffscreenContext> Create(int width, int height, std::string& error);
    void Bind() const;

  private:
    OffscreenContext() = default;
    bool MakeFramebuffer(int width, int height, std::string& error);

    void* display_ = nullptr; // EGLDisplay
    void* context_ = nullptr; // EGLContext
    void* surface_ = nullptr; // EGLSurface: a 1×1 pbuffer where surfaceless contexts are missing
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0;
};

} // namespace engine
