// Draws a mesh with a material: the MeshFilter's mesh when the object has one, else a built-in shape.
#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;
class StaticScenery;

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() : Renderer(Kind::Mesh) {}
    PrimitiveType mesh = PrimitiveType::Cube;

    static void Describe(TypeBuilder<MeshRenderer>& b);

    // What gets drawn: the filter's mesh, or the built-in shape.
    std::shared_ptr<const Mesh> ResolvedMesh() const;

    void Awake() override;

  private:
    friend class MeshFilter;
    friend class StaticScenery;
    Ref<MeshFilter> filter_; // found once: whichever of the two wakes second links them
    int staticSlot_ = -1;    // the static scenery's record of it
};

} // namespace engine
