// Triangle mesh data, built at run time or taken from the built-in shapes. No GPU state: the renderer
// uploads it and re-uploads when version() changes.
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class PrimitiveType { Cube, Quad, Sphere, Cylinder };

class Mesh {
  public:
    // Unit-sized shapes centred on the origin: cube 1×1×1; quad 1×1 in the xy plane facing −z (the
    // camera); sphere of diameter 1; cylinder of diameter 1 and height 2 along y. Front faces wind
    // clockwise as seen by the camera, the convention RecalculateNormals and meshes built in code follow.
    static const std::shared_ptr<const Mesh>& Builtin(PrimitiveType type);

    void Clear();
    void SetVertices(std::vector<Vector3> vertices);
    // Three indices per triangle into the vertex list.
    void SetTriangles(std::vector<int> triangles);
    void SetNormals(std::vector<Vector3> normals);
    void SetUVs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    // Area-weighted vertex normals from the triangles.
    void RecalculateNormals();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    // Grows with every change.
    std::uint64_t version() const { return version_; }
    // Whole triangles with every index in range, and per-vertex lists of the vertex count or empty;
    // the renderer skips invalid meshes.
    bool IsValid() const;

  private:
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::uint64_t version_ = 1;
};

} // namespace engine

ENGINE_ENUM(engine::PrimitiveType, Cube, Quad, Sphere, Cylinder)
