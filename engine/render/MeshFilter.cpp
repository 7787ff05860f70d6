/*
 * Links itself to a MeshRenderer on the same object on waking, and creates its mesh only when code
 * first asks for it.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshFilter::Awake() {
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->filter_ = this;
}

Mesh& MeshFilter::mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    return *mesh_;
}

} // namespace engine
