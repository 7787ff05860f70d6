// A level is built inside its scene's first frame, so the warm-up reads the pipeline states its
// renderers will draw in from the level's template. Read so, they must be the states the same objects
// draw in once built; one missed is built by the driver in the middle of the first frame.
#include "RenderFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateNode.h"
#include "engine/render/FontFace.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/TextureCache.h"

#include <nlohmann/json.hpp>

namespace engine::test {
namespace {

using Json = nlohmann::json;

Json Material(const char* texture, bool transparent) {
    return {{"texture", texture}, {"transparent", transparent}};
}

// The component is written as it would stand in a level's "components" array, so the same JSON
// feeds both ways of gathering states.
struct RendererCase {
    const char* name;
    Json component;
};

// The cases vary the renderer type, mesh, texture and transparency. "sprite of its material"
// leaves the "sprite" key out, so the template reading and the built component must also agree on
// what an absent key means.
const RendererCase kRenderers[] = {
    {"plain cube", {{"type", "MeshRenderer"}, {"mesh", "Cube"}, {"material", Material("", false)}}},
    {"glass quad", {{"type", "MeshRenderer"}, {"mesh", "Quad"}, {"material", Material("", true)}}},
    {"textured sphere",
     {{"type", "MeshRenderer"}, {"mesh", "Sphere"}, {"material", Material("Circle", false)}}},
    {"sprite picture", {{"type", "SpriteRenderer"}, {"sprite", "Circle"}, {"material", Material("", false)}}},
    {"sprite of its material", {{"type", "SpriteRenderer"}, {"material", Material("", false)}}},
    {"round particles", {{"type", "ParticleSystem"}, {"material", Material("", true)}}},
    {"line", {{"type", "LineRenderer"}, {"material", Material("", false)}}},
    {"trail", {{"type", "TrailRenderer"}, {"material", Material("Circle", false)}}},
    {"world text", {{"type", "TextMesh"}, {"text", "10"}}},
};

TEST_F(RenderFixture, StatesReadFromATemplateAreThoseItsBuiltRenderersDrawIn) {
    ComponentRegistry& registry = ComponentRegistry::Global();
    RegisterCoreTypes(registry);
    // The registry is global to the process, so another test may have registered the render types
    // already.
    if (!registry.Has("MeshRenderer")) RegisterRenderTypes(registry);
    std::string log;
    GlProgram mesh, plain;
    // Both programs share the vertex shader and differ only in the fragment shader; the scene
    // renderer needs the two of them.
    ASSERT_TRUE(mesh.Build(shaders::kMeshVertex, shaders::kMeshFragment, log) &&
                plain.Build(shaders::kMeshVertex, shaders::kMeshFragmentPlain, log))
        << log;
    TextureCache textures;
    GlyphAtlas atlas;
    SceneRenderer scene(mesh, plain, textures, atlas);

    for (const RendererCase& c : kRenderers) {
        SCOPED_TRACE(c.name);
        if (c.component["type"] == "TextMesh" && !FontFace::Regular()) continue;
        // The component sits on a child, not on the root, so both ways of gathering have to walk
        // down the hierarchy.
        Json root = {
            {"name", c.name},
            {"children", Json::array({{{"name", "drawn"}, {"components", Json::array({c.component})}}})}};
        Template level = Template::Parse(root, "test/Level.json");
        ASSERT_TRUE(level);
        std::set<SceneRenderer::DrawState> read, built;
        // Read before Instantiate, so these states can come only from the template's data.
        scene.GatherStates(*level.root(), read);
        GameObject* object = level.Instantiate();
        ASSERT_NE(object, nullptr);
        scene.GatherStates(rt_, built);
        // Without this check, two empty sets would compare equal and a case that draws nothing
        // would pass.
        EXPECT_FALSE(built.empty());
        EXPECT_EQ(read, built);
        Destroy(object);
        // The step lets the destruction take effect; an object left in the runtime would add its
        // states to the next case's built set.
        rt_.Step(0.02f);
    }
}

} // namespace
} // namespace engine::test
