#include "engine/render/VertexStream.h"

#include <cstddef>

namespace engine {

VertexStream::VertexStream() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(StreamVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(StreamVertex, color)));
    glBindVertexArray(0);
}

VertexStream::~VertexStream() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void VertexStream::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], const Color& color) {
    AddQuad(corners, uvs, {color, color, color, color});
}

void VertexStream::AddQuad(const Vector3 (&c)[4], const Vector2 (&uv)[4], const Color (&color)[4]) {
    for (int i : {0, 1, 2, 0, 2, 3})
        vertices_.push_back({c[i], uv[i], color[i]});
}

void VertexStream::Upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(StreamVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
}

void VertexStream::Draw(GLint first, GLsizei count) const {
    if (count <= 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, first, count);
}

} // namespace engine
