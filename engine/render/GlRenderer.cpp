/*
 * Draws a frame in two steps: Gather collects the camera's background, the world and two overlay
 * lists from the runtime, and Submit issues the GL work from what was collected. The scene and
 * both overlay renderers are built on one texture cache and one glyph atlas. Warm and WarmScene
 * run ahead of real frames, sending one-pixel draws through DrawPixels for the pipeline states
 * they are given.
 */
#include "engine/render/GlRenderer.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshCache.h"
#include "engine/render/OverlaySystem.h"
#include "engine/render/Shaders.h"

namespace engine {

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    std::string log;
    // The second build is skipped when the first fails, so log holds the message of the program
    // that failed.
    if (!r->meshProgram_.Build(shaders::kMeshVertex, shaders::kMeshFragment, log) ||
        !r->plainProgram_.Build(shaders::kMeshVertex, shaders::kMeshFragmentPlain, log)) {
        error = "the OpenGL ES 3 shaders do not build: " + log;
        return nullptr;
    }
    r->textures_ = std::make_unique<TextureCache>();
    r->atlas_ = std::make_unique<GlyphAtlas>();
    r->scene_ = std::make_unique<SceneRenderer>(r->meshProgram_, r->plainProgram_, *r->textures_, *r->atlas_);
    r->backdrop_ = std::make_unique<OverlayRenderer>(r->meshProgram_, *r->textures_, *r->atlas_);
    r->overlay_ = std::make_unique<OverlayRenderer>(r->meshProgram_, *r->textures_, *r->atlas_);
    return r;
}

void GlRenderer::Draw(int width, int height) {
    Gather(width, height);
    Submit();
}

void GlRenderer::Gather(int width, int height) {
    // Comes before any gathering because a full atlas is emptied here; doing it later would
    // invalidate texture coordinates already handed out for this frame.
    atlas_->BeginFrame();
    width_ = width;
    height_ = height;
    Camera* camera = Runtime::HasCurrent() ? Camera::main() : nullptr;
    background_ = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    auto* overlay = Runtime::HasCurrent() ? Runtime::Current().FindSystem<OverlaySystem>() : nullptr;
    // Remembered so that Submit can skip the world without asking the runtime; otherwise it would
    // submit a scene that this Gather did not fill.
    drawsScene_ = camera != nullptr;
    if (camera) scene_->Gather(*camera, Runtime::Current());
    // Static so that the empty list outlives this call.
    static const OverlayDrawList kNothing;
    // Backdrop canvases write no depth, so the world draws over them.
    backdrop_->Gather(overlay ? overlay->background() : kNothing, width, height);
    overlay_->Gather(overlay ? overlay->list() : kNothing, width, height);
}

void GlRenderer::Submit() {
    glViewport(0, 0, width_, height_);
    glClearColor(background_.r, background_.g, background_.b, 1);
    // glClear obeys the depth mask, so with writes left off the previous frame's depth would
    // survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    backdrop_->Submit();
    if (drawsScene_) scene_->Submit();
    overlay_->Submit();
}

void GlRenderer::Warm() {
    // Pictures, glyphs and the white texture share format, sampler and power-of-two sides.
    DrawPixels({{SceneRenderer::DrawState::Pass::Transparent,
                 &meshProgram_,
                 {textures_->white().id, textures_->Sampler(false)}}});
}

void GlRenderer::WarmScene(const TemplateNode* toCome) {
    if (!Runtime::HasCurrent()) return;
    // A new scene's text and pictures start on an empty atlas: what earlier scenes drew would otherwise
    // fill it in the middle of this one, and a full atlas drops text for a frame.
    atlas_->Clear();
    // The set merges equal states, so renderers that share one cost a single draw.
    std::set<SceneRenderer::DrawState> states;
    scene_->GatherStates(Runtime::Current(), states);
    if (toCome) scene_->GatherStates(*toCome, states);
    DrawPixels(states);
}

void GlRenderer::DrawPixels(const std::set<SceneRenderer::DrawState>& states) {
    if (states.empty()) return;
    MeshCache meshes;
    // The quad's instance buffer holds the identity instance until a draw refills it.
    GpuMesh& quad = meshes.Get(Mesh::Builtin(PrimitiveType::Quad));
    glBindVertexArray(quad.vao);

    using Pass = SceneRenderer::DrawState::Pass;
    glEnable(GL_SCISSOR_TEST);
    // The scissor cuts the quad down to the framebuffer's lower-left pixel, while the draw still
    // goes through the full pipeline state.
    glScissor(0, 0, 1, 1);
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);
    // Alpha uses a source factor of ONE so that coverage accumulates: 0.5 drawn over 0 leaves 0.5,
    // where SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    for (const SceneRenderer::DrawState& state : states) {
        if (state.pass == Pass::Opaque)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        // Passes other than Opaque test depth but do not write it.
        glDepthMask(state.pass == Pass::Opaque ? GL_TRUE : GL_FALSE);
        if (state.cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        state.texture.Bind();
        state.program->Use();
        glDrawElementsInstanced(GL_TRIANGLES, quad.indexCount, GL_UNSIGNED_INT, nullptr, 1);
    }

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

Picture GlRenderer::ReadPixels(int width, int height) {
    // Widening before multiplying keeps large sizes from overflowing int; 640 by 480 takes
    // 1,228,800 bytes.
    Picture image{width, height,
                  std::vector<std::uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, so the picture starts at the lower-left corner.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

} // namespace engine
