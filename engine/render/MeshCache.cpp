/*
 * Keeps one set of GL buffers per mesh, keyed by address, and brings it up to date on lookup. Get
 * compares the stored version and owner and calls Upload when either differs; Upload makes the
 * buffers once through Create and refills them through Fill. Entries hold weak references, so the
 * cache keeps no mesh alive, and the buffers of a dead one stay until Prune or the destructor
 * releases them or its address is reused. The GL context must be current throughout, also for the
 * destructor.
 */
#include "engine/render/MeshCache.h"

#include "engine/render/InstanceData.h"

#include <cstddef>
#include <vector>

namespace engine {

MeshCache::~MeshCache() {
    for (auto& [mesh, gpu] : meshes_)
        Release(gpu);
}

// mesh must not be null. A new entry has version 0 while meshes start at 1, so the first lookup
// uploads. The reference stays valid until Prune erases the entry, as map elements do not move.
GpuMesh& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& gpu = meshes_[mesh.get()];
    // A new mesh may reuse the address of a dead one: compare the owner too.
    if (gpu.version != mesh->version() || gpu.source.lock() != mesh) {
        gpu.source = mesh;
        Upload(gpu, *mesh);
    }
    return gpu;
}

void MeshCache::Prune() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Create(GpuBuffers& b) {
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glGenBuffers(1, &b.ibo);
    glGenBuffers(1, &b.instances);
    // Must be bound first: the vertex array records the index buffer binding and, at each
    // glVertexAttribPointer, the buffer then bound to GL_ARRAY_BUFFER. Binding instances later
    // therefore leaves attributes 0–3 on vbo.
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
    const GLsizei stride = sizeof(MeshVertex);
    const struct {
        GLint size;
        size_t offset;
    } attributes[] = {{3, offsetof(MeshVertex, position)},
                      {3, offsetof(MeshVertex, normal)},
                      {2, offsetof(MeshVertex, uv)},
                      {4, offsetof(MeshVertex, color)}};
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, attributes[a].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(attributes[a].offset));
    }

    const InstanceData identity = InstanceData::Identity();
    glBindBuffer(GL_ARRAY_BUFFER, b.instances);
    glBufferData(GL_ARRAY_BUFFER, sizeof identity, &identity, GL_STATIC_DRAW);
    const GLsizei instanceStride = sizeof(InstanceData);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    // A matrix takes one attribute per column: model column 2 is attribute 6, 32 bytes into model,
    // and normal column 2 is attribute 10, 24 bytes into normal.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, instanceStride,
                              at(offsetof(InstanceData, model) + column * 4 * sizeof(float)));
    for (GLuint column = 0; column < 3; ++column)
        glVertexAttribPointer(8 + column, 3, GL_FLOAT, GL_FALSE, instanceStride,
                              at(offsetof(InstanceData, normal) + column * 3 * sizeof(float)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, instanceStride, at(offsetof(InstanceData, color)));
    glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, instanceStride, at(offsetof(InstanceData, emission)));
    glVertexAttribPointer(13, 4, GL_FLOAT, GL_FALSE, instanceStride, at(offsetof(InstanceData, uv)));
    for (GLuint a = 4; a <= 13; ++a) {
        glEnableVertexAttribArray(a);
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

void MeshCache::Release(GpuBuffers& b) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
    glDeleteBuffers(1, &b.instances);
    glDeleteVertexArrays(1, &b.vao);
    // For a GpuMesh this clears only the buffer names; version and source stay. GL ignores the
    // name 0, so a repeated Release deletes nothing.
    b = {};
}

void MeshCache::Fill(const GpuBuffers& b, std::span<const MeshVertex> vertices,
                     std::span<const GLuint> indices) {
    // Also brings back the index buffer recorded in Create, so ibo needs no bind of its own.
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void MeshCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
    gpu.version = mesh.version();
    if (!gpu.vao) Create(gpu);
    const auto& v = mesh.vertices();
    std::vector<MeshVertex> data;
    data.reserve(v.size());
    gpu.radius = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        data.push_back({v[i], mesh.normals().empty() ? Vector3(0, 0, -1) : mesh.normals()[i],
                        mesh.uv().empty() ? Vector2(0) : mesh.uv()[i],
                        mesh.colors().empty() ? Color{} : mesh.colors()[i]});
        // Measured from the mesh origin, not from the middle of its vertices: about 0.87 for the
        // built-in cube.
        gpu.radius = std::max(gpu.radius, glm::length(v[i]));
    }
    std::vector<GLuint> indices(mesh.triangles().begin(), mesh.triangles().end());
    gpu.indexCount = mesh.IsValid() ? static_cast<GLsizei>(indices.size()) : 0;
    Fill(gpu, data, indices);
}

} // namespace engine
