// One frame on the current GL context: clear to the main camera's background colour, the world as the
// main camera sees it, then the overlay. Must be created and destroyed with its context current.
#pragma once
#include "engine/render/GlProgram.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/OverlayRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"

#include <memory>
#include <set>
#include <string>

namespace engine {

struct TemplateNode;

class GlRenderer {
  public:
    // Null with the reason when the shaders do not build (no usable GL ES 3).
    static std::unique_ptr<GlRenderer> Create(std::string& error);

    // Draws the current runtime into the bound framebuffer of width × height pixels: Gather, then Submit.
    void Draw(int width, int height);
    // Gather reads the current runtime into the frame (it must not change meanwhile); Submit draws the
    // frame gathered last, without reading the runtime, so that it can step on.
    void Gather(int width, int height);
    void Submit();
    // Draw one pixel of the bound framebuffer in each pipeline state a frame will use, so that a software
    // driver builds its code for them now rather than during the first frames; the next frame's clear
    // wipes the pixel. Warm: the overlay's states (pictures and text over everything), as the window
    // opens. WarmScene: the states of the current runtime's renderers, once its scene has loaded, and of
    // toCome's, a template the scene builds as it starts.
    void Warm();
    void WarmScene(const TemplateNode* toCome);
    // The bound framebuffer's pixels.
    static Picture ReadPixels(int width, int height);

  private:
    GlRenderer() = default;
    void DrawPixels(const std::set<SceneRenderer::DrawState>& states);

    GlProgram meshProgram_, plainProgram_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<OverlayRenderer> backdrop_, overlay_;
    int width_ = 1, height_ = 1;
    Color background_{0, 0, 0, 1};
    bool drawsScene_ = false;
};

} // namespace engine
