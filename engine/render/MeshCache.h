// GPU copies of meshes (interleaved vertex buffer + index buffer + vertex array), re-uploaded when a
// mesh's version changes and released once the mesh itself is gone.
#pragma once
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

namespace engine {

// One vertex as the mesh program reads it (attributes 0–3).
struct MeshVertex {
    Vector3 position, normal;
    Vector2 uv;
    Color color;
};
static_assert(sizeof(MeshVertex) == 12 * sizeof(float), "read by GL as 12 packed floats");

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    // The instances of one draw, refilled before it, so that the vertex array is pointed at them once:
    // a driver lays out a vertex array that is re-pointed from draw to draw differently after a few
    // moves, and a software driver builds its vertex code again for the new layout.
    GLuint instances = 0;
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
    // Fills instanceBuffer with one identity instance (InstanceData::Identity) and points the bound vertex
    // array's per-instance attributes (4–13) at its start: for vertices drawn as they are, and for a
    // mesh's own instance buffer, refilled before each draw.
    static void BindIdentityInstance(GLuint instanceBuffer);
    // Binds vao with MeshVertex attributes from vbo, indices from ibo and per-instance attributes
    // enabled: every mesh draws through the same vertex layout, so the driver builds its fetch once.
    static void SetUpVertexArray(GLuint vao, GLuint vbo, GLuint ibo);

  private:
    static void Upload(GpuMesh& gpu, const Mesh& mesh);
    static void Release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

} // namespace engine
