/*
 * Enters the rendering component types, from meshes and sprites to particles and text, in the
 * registry the caller passes, each under its class name.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderTypes(ComponentRegistry& registry) {
    // The strings are written out by hand, so renaming a class leaves its registered name as it
    // was.
    registry.Register<MeshRenderer>("MeshRenderer");
    registry.Register<MeshFilter>("MeshFilter");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<TextMesh>("TextMesh");
}

} // namespace engine
