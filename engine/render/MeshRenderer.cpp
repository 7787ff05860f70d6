#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
    DescribeRenderer(b);
    b.Field("mesh", &MeshRenderer::mesh);
}

std::shared_ptr<const Mesh> MeshRenderer::ResolvedMesh() const {
    if (auto* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh())
        return filter->sharedMesh();
    return Mesh::Builtin(mesh);
}

} // namespace engine
