/*
 * Builds a Bullet triangle mesh from the collider's vertices and indices, with the object's scale
 * baked into each corner. Triangles with an index out of range or a non-finite corner are skipped,
 * and if none remain the result is null. SetMesh only stores the mesh and reports the change; the
 * checks run when the shape is created.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

namespace {

// Bullet's mesh shape only points at its triangles; this one keeps them.
struct TriangleStore {
    std::unique_ptr<btTriangleMesh> triangles = std::make_unique<btTriangleMesh>();
};

// The order of the bases matters: the store is constructed before the Bullet shape, which reads
// the triangles in its constructor, and destroyed after it.
class OwnedMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
  public:
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> built)
        : TriangleStore{std::move(built)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

} // namespace

void MeshCollider::SetMesh(CollisionMesh mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    auto built = std::make_unique<btTriangleMesh>();
    const auto& v = mesh_.vertices;
    const auto& t = mesh_.triangles;
    // Leftover indices count as broken too: of 7 indices the loop uses six for two triangles and
    // ignores the last.
    bool broken = t.size() % 3 != 0;
    auto corner = [&](int index, btVector3& out) {
        if (index < 0 || static_cast<size_t>(index) >= v.size()) return false;
        Vector3 p = v[static_cast<size_t>(index)] * scale;
        if (!math::IsFinite(p)) return false;
        out.setValue(p.x, p.y, p.z);
        return true;
    };
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        btVector3 a, b, c;
        if (corner(t[i], a) && corner(t[i + 1], b) && corner(t[i + 2], c))
            built->addTriangle(a, b, c);
        else
            broken = true;
    }
    if (broken) WarnOnce("mesh has triangles with missing or non-finite vertices; they are left out");
    if (built->getNumTriangles() == 0) {
        // Stays silent if the warning above was this collider's first.
        WarnOnce("mesh has no triangles; it collides with nothing");
        return nullptr;
    }
    return std::make_unique<OwnedMeshShape>(std::move(built));
}

} // namespace engine
