// Triangles built on the CPU each frame (lines, trails, text, overlay), uploaded once and drawn by range
// with the mesh program: mesh vertices facing the camera, drawn as one identity instance, so that the
// driver fetches them with the same code as meshes.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/render/MeshCache.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

class VertexStream {
  public:
    VertexStream();
    ~VertexStream();
    VertexStream(const VertexStream&) = delete;
    VertexStream& operator=(const VertexStream&) = delete;

    void Clear() { vertices_.clear(); }
    GLint size() const { return static_cast<GLint>(vertices_.size()); }
    // Corners counter-clockwise from the bottom left, with their texture coordinates.
    void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& color);
    void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4]);
    void Upload();
    void Draw(GLint first, GLsizei count) const;

  private:
    std::vector<MeshVertex> vertices_;
    GpuBuffers buffers_; // its index buffer stays empty: drawn by range
};

} // namespace engine
