// Opaque meshes that stand still (ground, walls, decoration), baked into world-space, lit vertex buffers
// by texture and drawn as a few index ranges per frame instead of one instance each: nothing per object
// is built, sorted or uploaded, and cells out of view are not drawn at all.
//
// A renderer joins once it has stood unchanged (placement, material, mesh) for kSettleFrames frames.
// When a member moves, changes or stops being drawn, the buffers are rebuilt without it and it never
// joins again, so each object costs at most one rebuild however it behaves; one that keeps changing
// before it ever settles is no longer watched.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCache.h"
#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Mesh;
class MeshRenderer;

class StaticScenery {
  public:
    static constexpr int kSettleFrames = 30;
    static constexpr int kMaxChanges = 8;   // before an object counts as moving and is never batched
    static constexpr float kCellWidth = 16; // world units along x per culling cell

    StaticScenery();
    ~StaticScenery();
    StaticScenery(const StaticScenery&) = delete;
    StaticScenery& operator=(const StaticScenery&) = delete;

    void BeginFrame() { ++frame_; }
    // For every opaque mesh renderer drawn this frame, before culling; true when the batch draws it.
    bool Claim(MeshRenderer& renderer, const Mesh& mesh);
    // Rebuilds the buffers when members left or new ones settled. bind resolves a material's texture.
    void EndFrame(const std::function<TextureBinding(const std::string&)>& bind);

    struct Range {
        TextureBinding texture;
        bool cull; // closed built-in shapes: back faces skipped, every triangle baked clockwise
        GLsizei count;
        GLintptr byteOffset; // into the index buffer
    };
    // The index ranges whose cells pass inView(centre, radius), adjacent cells merged.
    template <class InView> void Visible(InView&& inView, std::vector<Range>& out) const {
        out.clear();
        for (const Group& g : groups_)
            for (size_t c = 0; c < g.cells.size();) {
                if (!inView(g.cells[c].centre, g.cells[c].radius)) {
                    ++c;
                    continue;
                }
                GLuint first = g.cells[c].first, end = first + g.cells[c].count;
                for (++c; c < g.cells.size() && inView(g.cells[c].centre, g.cells[c].radius); ++c)
                    end = g.cells[c].first + g.cells[c].count;
                out.push_back({g.texture, g.cull, static_cast<GLsizei>(end - first),
                               static_cast<GLintptr>(first * sizeof(GLuint))});
            }
    }
    // Drawn by the mesh program as one instance, through the same vertex layout as every mesh.
    GLuint vao() const { return buffers_.vao; }

  private:
    struct Record {
        MeshRenderer* renderer = nullptr; // compared, never followed unless seen this frame
        std::uint64_t transformVersion = 0, meshVersion = 0, seen = 0;
        const Mesh* mesh = nullptr;
        Material material;
        int stable = 0, changes = 0;
        bool member = false, demoted = false;
    };
    struct Cell {
        Vector3 centre;
        float radius;
        GLuint first, count;
    };
    struct Group {
        TextureBinding texture;
        bool cull;
        std::vector<Cell> cells; // by ascending x
    };

    Record& RecordOf(MeshRenderer& renderer);
    void Rebuild(const std::function<TextureBinding(const std::string&)>& bind);

    std::vector<Record> records_;
    std::vector<int> free_;
    std::vector<Group> groups_;
    std::uint64_t frame_ = 0;
    int memberCount_ = 0, membersSeen_ = 0;
    bool dirty_ = false;
    GpuBuffers buffers_;
};

} // namespace engine
