// A triangle mesh for a MeshCollider: vertices in the object's local units and three vertex indices per
// triangle. In content: {"vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/RecordBuilder.h"

#include <vector>

namespace engine {

struct CollisionMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    static void Describe(RecordBuilder<CollisionMesh>& b) {
        b.Field("vertices", &CollisionMesh::vertices).Field("triangles", &CollisionMesh::triangles);
    }
};

} // namespace engine
