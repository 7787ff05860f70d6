// A static triangle mesh (level geometry). Meshes never move with a body: one under a Rigidbody is
// reported and left out. Ray casts and contacts see its triangles from both sides.
#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    static void Describe(TypeBuilder<MeshCollider>& b) {
        DescribeCollider(b);
        b.Field("mesh", &MeshCollider::mesh_);
    }

    const CollisionMesh& mesh() const { return mesh_; }
    void SetMesh(CollisionMesh mesh);

  private:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    bool ContainsScaled(const Vector3&, const Vector3&) const override { return false; }
    float InscribedRadius(const Vector3&) const override { return 0; }
    bool staticOnly() const override { return true; }

    CollisionMesh mesh_;
};

} // namespace engine
