// Draws a mesh with a material: the MeshFilter's mesh when the object has one, else a built-in shape.
#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    PrimitiveType mesh = PrimitiveType::Cube;

    static void Describe(TypeBuilder<MeshRenderer>& b);

    // What gets drawn: the filter's mesh, or the built-in shape.
    std::shared_ptr<const Mesh> ResolvedMesh() const;
};

} // namespace engine
