// GPU copies of meshes (interleaved vertex buffer + index buffer + vertex array), re-uploaded when a
// mesh's version changes and released once the mesh itself is gone.
#pragma once
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <memory>
#include <span>
#include <unordered_map>

namespace engine {

// One vertex as the mesh program reads it (attributes 0–3).
struct MeshVertex {
    Vector3 position, normal;
    Vector2 uv;
    Color color;
};
static_assert(sizeof(MeshVertex) == 12 * sizeof(float), "read by GL as 12 packed floats");

// A vertex array with its vertex, index and instance buffers, pointed once (MeshCache::Create) in the
// layout every mesh, the static scenery and the vertex stream share: a driver builds vertex code per
// layout, and lays out a vertex array that is re-pointed from draw to draw differently after a few
// moves. So the instance buffer is refilled instead: with the instances of each draw for a mesh; the
// scenery and the stream keep the identity instance it starts with.
struct GpuBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0, instances = 0;
};

struct GpuMesh : GpuBuffers {
    GLsizei indexCount = 0;
    float radius = 0; // of the bounding sphere around the mesh origin
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> source;
};

class MeshCache {
  public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Drops the GPU copies of meshes nobody holds any more.
    void Prune();
    // Makes the vertex array and its buffers: MeshVertex attributes (0–3) from vbo, indices from ibo,
    // per-instance attributes (4–13) from instances, which holds one identity instance
    // (InstanceData::Identity), for vertices drawn as they are.
    static void Create(GpuBuffers& buffers);
    static void Release(GpuBuffers& buffers);
    // Replaces the vertices and indices, to be drawn as they are kept.
    static void Fill(const GpuBuffers& buffers, std::span<const MeshVertex> vertices,
                     std::span<const GLuint> indices);

  private:
    static void Upload(GpuMesh& gpu, const Mesh& mesh);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

} // namespace engine
