// Draws the world as one camera sees it: opaque meshes grouped into instanced draws, then everything
// transparent (materials marked transparent, sprites, particles, lines, trails, world text) sorted by
// sortingOrder and back to front.
#pragma once
#include "engine/core/Camera.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/InstanceData.h"
#include "engine/render/MeshCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/TextureCache.h"
#include "engine/render/VertexStream.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace engine {

class Runtime;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;
class LineRenderer;
class TrailRenderer;
class TextMesh;
struct Material;
struct TemplateNode;

class SceneRenderer {
  public:
    // plainProgram is the mesh program without a texture, used for opaque instances on the white texture.
    SceneRenderer(GlProgram& meshProgram, GlProgram& plainProgram, TextureCache& textures, GlyphAtlas& atlas);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // One pipeline state a frame draws in: blending and depth by pass, the program, the texture with its
    // sampler, back-face culling. A software driver builds code for each on its first draw. The overlay
    // draws in the transparent pass's state.
    struct DrawState {
        enum class Pass { Opaque, Transparent };
        Pass pass;
        GlProgram* program;
        TextureBinding texture;
        bool cull = false;
        auto operator<=>(const DrawState&) const = default;
    };

    // Gather reads what camera sees of runtime into the frame's draws (uploading meshes and textures it
    // meets for the first time); Submit then draws them, without the runtime.
    void Gather(const Camera& camera, const Runtime& runtime);
    void Submit();
    // The states runtime's renderers draw in, in view or not (loading their textures on the way).
    void GatherStates(const Runtime& runtime, std::set<DrawState>& states);
    // The states a template's renderers will draw in once it is built, read from its fields: for objects
    // a scene builds as it starts (a level), so that they are warmed before its first frame.
    void GatherStates(const TemplateNode& node, std::set<DrawState>& states);

  private:
    struct Batch {
        GpuMesh* mesh;
        TextureBinding texture;
        GLenum frontFace; // GL_CW, GL_CCW for mirrored objects, GL_NONE: draw both sides
        std::vector<InstanceData> instances;
        std::vector<float> depths; // of each instance, to draw near ones first
    };
    // Either one mesh instance (mesh set) or a range of the vertex stream.
    struct Transparent {
        int order;
        float depth;
        GpuMesh* mesh = nullptr;
        TextureBinding texture;
        InstanceData instance{};
        GLint first = 0;
        GLsizei count = 0;
    };
    struct StripPoint {
        Vector3 position;
        float width;
        Color color;
    };

    void BeginFrame(const Camera& camera);
    void Collect(const Runtime& runtime);
    void Add(Renderer& renderer);
    void AddMesh(MeshRenderer& renderer);
    void AddSprite(SpriteRenderer& sprite);
    void AddParticles(ParticleSystem& particles);
    void AddLine(LineRenderer& line);
    void AddTrail(TrailRenderer& trail);
    void AddText(TextMesh& text);
    void AddStrip(const std::vector<StripPoint>& points, const Material& material, int order);
    void AddStreamItem(GLint first, int order, float depth, TextureBinding texture);
    void AddState(Renderer::Kind kind, const std::string& texture, bool transparent, bool builtin,
                  std::set<DrawState>& states);
    void AddInstance(GpuMesh& mesh, TextureBinding texture, const InstanceData& instance, bool transparent,
                     int order, float depth, GLenum frontFace = GL_NONE);
    InstanceData MakeInstance(const Matrix4& model, const Color& color, const Material& material,
                              bool lit) const;
    float Depth(const Vector3& world) const;
    bool InView(const Vector3& world, float radius) const;

    // instances: the frame's opaque instances batch by batch, then the transparent ones in drawing order.
    void DrawOpaque(const InstanceData* instances);
    void DrawScenery();
    void DrawTransparent(const InstanceData* instances);
    // The program for opaque meshes on texture: on the white texture the one that skips the fetch, a
    // large share of software GL's per-pixel work. Everything blended samples (pictures, glyphs, the
    // vertex stream), so that blended draws share one pipeline state: a software driver builds code for
    // each state it meets, tens of milliseconds apiece at start.
    GlProgram& OpaqueProgramFor(TextureBinding texture);
    void UseMeshProgram(GlProgram& program);
    // Fills the mesh's own instance buffer with count instances and draws them.
    void DrawInstances(GpuMesh& mesh, TextureBinding texture, const InstanceData* instances, GLsizei count);

    GlProgram& meshProgram_;
    GlProgram& plainProgram_;
    TextureCache& textures_;
    GlyphAtlas& atlas_;
    MeshCache meshes_;
    VertexStream stream_;
    StaticScenery scenery_;
    std::vector<StaticScenery::Range> sceneryRanges_;
    std::vector<InstanceData> instances_; // the frame's, in drawing order; kept for its capacity
    size_t transparentBase_ = 0;          // where the transparent ones start in instances_

    Matrix4 view_{1}, viewProjection_{1};
    Quaternion cameraRotation_{1, 0, 0, 0};
    Vector3 cameraForward_{0, 0, 1};
    float halfWidth_ = 1, halfHeight_ = 1, pixelsPerUnit_ = 1;

    std::map<std::tuple<GpuMesh*, TextureBinding, GLenum>, size_t> batchIndex_;
    std::vector<Batch> batches_;
    std::vector<Transparent> transparent_;
};

} // namespace engine
