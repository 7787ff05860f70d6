// Triangles built on the CPU each frame (lines, trails, text, overlay), uploaded once and drawn by range.
#pragma once
#include "engine/core/MathTypes.h"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {

struct StreamVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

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
    std::vector<StreamVertex> vertices_;
    GLuint vao_ = 0, vbo_ = 0;
};

} // namespace engine
