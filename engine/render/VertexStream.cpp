/*
 * Gathers quads in a CPU array, copies it whole to a GL buffer and draws ranges of that buffer, so
 * Upload must come between the last AddQuad and Draw.
 */
#include "engine/render/VertexStream.h"

namespace engine {

namespace {
// Unlit, so the normal is never lit; it only has to be a unit vector.
const Vector3 kFacing(0, 0, -1);
} // namespace

VertexStream::VertexStream() {
    MeshCache::Create(buffers_);
}

VertexStream::~VertexStream() {
    MeshCache::Release(buffers_);
}

void VertexStream::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& color) {
    AddQuad(corners, uvs, {color, color, color, color});
}

void VertexStream::AddQuad(const Vector3 (&c)[4], const Vector2 (&uv)[4], const Color (&color)[4]) {
    // Two triangles share the diagonal from corner 0 to 2. Each quad adds six vertices, so the
    // second starts at vertex 6.
    for (int i : {0, 1, 2, 0, 2, 3})
        vertices_.push_back({c[i], kFacing, uv[i], color[i]});
}

void VertexStream::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(MeshVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
}

void VertexStream::Draw(GLint first, GLsizei count) const {
    if (count <= 0) return;
    glBindVertexArray(buffers_.vao);
    glDrawArraysInstanced(GL_TRIANGLES, first, count, 1);
}

} // namespace engine
