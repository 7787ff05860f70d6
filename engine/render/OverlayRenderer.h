// Draws the frame's overlay list over the world in screen pixels (origin bottom left), in list order,
// with clip rectangles as scissor boxes. It draws with the mesh program in the world's transparent state
// (blended, depth tested, no depth written) on the near plane, where every depth test passes.
#pragma once
#include "engine/render/GlProgram.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/OverlayDrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VertexStream.h"

#include <vector>

namespace engine {

class OverlayRenderer {
  public:
    OverlayRenderer(GlProgram& meshProgram, TextureCache& textures, GlyphAtlas& atlas);
    // Gather reads the list (placing its glyphs and pictures in the atlas); Submit then draws what was
    // gathered, without the list.
    void Gather(const OverlayDrawList& list, int width, int height);
    void Submit();

  private:
    // A run of consecutive triangles with the same texture and clip.
    struct Run {
        GLint first;
        GLsizei count;
        GLuint texture;
        ScreenRect clip;
    };

    void AddRect(const OverlayRect& rect);
    void AddText(const OverlayText& text);
    void Close(GLuint texture);

    GlProgram& program_;
    TextureCache& textures_;
    GlyphAtlas& atlas_;
    VertexStream stream_;
    std::vector<Run> runs_;
    std::vector<ScreenRect> clips_;
    GLint runStart_ = 0;
    int width_ = 1, height_ = 1;
};

} // namespace engine
