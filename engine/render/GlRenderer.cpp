#include "engine/render/GlRenderer.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/render/OverlaySystem.h"
#include "engine/render/Shaders.h"

namespace engine {

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    std::string log;
    if (!r->meshProgram_.Build(shaders::kMeshVertex, shaders::kMeshFragment, log) ||
        !r->plainProgram_.Build(shaders::kMeshVertex, shaders::kMeshFragmentPlain, log) ||
        !r->streamProgram_.Build(shaders::kStreamVertex, shaders::kStreamFragment, log)) {
        error = "the OpenGL ES 3 shaders do not build: " + log;
        return nullptr;
    }
    r->textures_ = std::make_unique<TextureCache>();
    r->atlas_ = std::make_unique<GlyphAtlas>();
    r->scene_ = std::make_unique<SceneRenderer>(r->meshProgram_, r->plainProgram_, r->streamProgram_,
                                                *r->textures_, *r->atlas_);
    r->overlay_ = std::make_unique<OverlayRenderer>(r->streamProgram_, *r->textures_, *r->atlas_);
    return r;
}

void GlRenderer::Draw(int width, int height) {
    atlas_->BeginFrame();
    glViewport(0, 0, width, height);
    Camera* camera = Runtime::HasCurrent() ? Camera::main() : nullptr;
    Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    glClearColor(background.r, background.g, background.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);
    auto* overlay = Runtime::HasCurrent() ? Runtime::Current().FindSystem<OverlaySystem>() : nullptr;
    // Backdrop canvases write no depth, so the world draws over them.
    if (overlay && !overlay->background().commands().empty())
        overlay_->Draw(overlay->background(), width, height);
    if (camera) scene_->Draw(*camera, Runtime::Current());
    if (overlay) overlay_->Draw(overlay->list(), width, height);
}

Picture GlRenderer::ReadPixels(int width, int height) {
    Picture image{width, height,
                  std::vector<std::uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
}

} // namespace engine
