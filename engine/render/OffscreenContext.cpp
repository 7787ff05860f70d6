/*
 * Opens an EGL display, makes an OpenGL ES 3 context on it and gives that context a framebuffer
 * object to draw into. Create fills the object step by step (display, context, surface if needed,
 * framebuffer); on failure it returns null and the destructor undoes the steps already taken, so
 * each member must stay null or 0 until it exists. On success the context is current with its
 * framebuffer bound, and Bind restores that state after another context or framebuffer was used.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {

namespace {

EGLDisplay OpenDisplay() {
    // Asked without a display, this lists the client extensions, or gives null where EGL has no
    // such list. The extension name is needed as well as the pointer, since eglGetProcAddress may
    // return one for an unsupported function.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless") && getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

} // namespace

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    if (context_) {
        // GL deletes act on the current context, which may be another one by now.
        Bind();
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
    // EGL puts off destroying a context while it is current. Afterwards the thread has no current
    // context, even if another one was current before, so that one must be bound again.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, context_);
    // No eglTerminate: the display is shared by every context of the process.
}

std::unique_ptr<OffscreenContext> OffscreenContext::Create(int width, int height, std::string& error) {
    std::unique_ptr<OffscreenContext> c(new OffscreenContext());
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        error = "no EGL display available for offscreen rendering (is Mesa's libegl-mesa0 installed?)";
        return nullptr;
    }
    c->display_ = display;
    // EGL_PBUFFER_BIT is needed for the 1×1 surface below. No depth size is requested, as depth
    // comes from a renderbuffer.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, hence the test of count. eglBindAPI decides which
    // kind of context eglCreateContext makes, so it must come before it.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0 ||
        !eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL offers no OpenGL ES 3 configuration";
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    c->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (c->context_ == EGL_NO_CONTEXT) {
        c->context_ = nullptr;
        error = "cannot create an OpenGL ES 3.0 context through EGL";
        return nullptr;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    // Without this extension a context needs a surface to become current; 1×1 is enough because
    // drawing goes to the framebuffer object. A failed pbuffer is not reported here: the result of
    // eglMakeCurrent decides.
    if (!extensions || !std::strstr(extensions, "EGL_KHR_surfaceless_context")) {
        const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        c->surface_ = eglCreatePbufferSurface(display, config, pbuffer);
        if (c->surface_ == EGL_NO_SURFACE) c->surface_ = nullptr;
    }
    if (!eglMakeCurrent(display, c->surface_, c->surface_, c->context_)) {
        error = "cannot make the offscreen OpenGL ES context current";
        return nullptr;
    }
    if (!c->MakeFramebuffer(width, height, error)) return nullptr;
    return c;
}

// Needs the context current, and leaves the framebuffer bound. On failure the names stay in the
// members for the destructor to delete.
bool OffscreenContext::MakeFramebuffer(int width, int height, std::string& error) {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                " offscreen framebuffer";
        return false;
    }
    return true;
}

void OffscreenContext::Bind() const {
    eglMakeCurrent(display_, surface_, surface_, context_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

} // namespace engine
