/*
 * Chooses the mesh anew on each ResolvedMesh call, so one set in the filter later is picked up
 * without linking again; a filter still without a mesh leaves the built-in shape.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& b) {
    DescribeRenderer(b);
    b.Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::Awake() {
    filter_ = GetComponent<MeshFilter>();
}

std::shared_ptr<const Mesh> MeshRenderer::ResolvedMesh() const {
    if (MeshFilter* filter = filter_.get(); filter && filter->sharedMesh()) return filter->sharedMesh();
    return Mesh::Builtin(mesh);
}

} // namespace engine
