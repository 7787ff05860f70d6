// Holds the mesh a MeshRenderer on the same object draws instead of its built-in shape.
#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
  public:
    void Awake() override;
    // The object's own mesh, created empty on first use, for building at run time.
    Mesh& mesh();
    // Null until a mesh is created or shared in.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  private:
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
