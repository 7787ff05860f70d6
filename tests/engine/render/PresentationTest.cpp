// The presentation components without any GL: what headless runs keep and simulate.
#include "ScratchContent.h"
#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentError.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// The registry is global to the process and outlives a test, so the render types go in only once.
// "MeshRenderer" is looked up on behalf of all of them. The core types are registered again on
// each call, which that function has to tolerate.
void RegisterTypes() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    RegisterCoreTypes(registry);
    if (!registry.Has("MeshRenderer")) RegisterRenderTypes(registry);
}

// Takes the same path as game content: JSON text to Template to live objects. A Runtime must exist
// before the call, as the tests here arrange. The Template is a local that dies on return, so the
// object handed back must not lean on it.
GameObject* Spawn(const char* json) {
    RegisterTypes();
    Template t = Template::Parse(nlohmann::json::parse(json), "test.json");
    return t.Instantiate();
}

TEST(PresentationTest, ContentSetsEveryRendererKind) {
    Runtime rt;
    GameObject* go = Spawn(R"({"name": "Thing", "components": [
        {"type": "MeshRenderer", "mesh": "Sphere", "sortingOrder": 2,
         "material": {"color": "#FF0000", "emission": true, "emissionColor": [0, 1, 0], "texture": "ui/stone",
                      "tiling": [1, 5], "transparent": true}},
        {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 3]], "startWidth": 0.5, "useWorldSpace": false},
        {"type": "TextMesh", "text": "12", "fontSize": 20, "horizontalAlignment": "Right", "verticalAlignment": "Top"},
        {"type": "ParticleSystem", "emissionRate": 3, "simulationSpace": "World",
         "shape": {"type": "Box", "scale": [2, 1, 1]}, "bursts": [{"time": 0.5, "count": 4}]}]})");
    // Fatal, since everything below dereferences the object.
    ASSERT_NE(go, nullptr);
    auto* mesh = go->GetComponent<MeshRenderer>();
    EXPECT_EQ(mesh->mesh, PrimitiveType::Sphere);
    EXPECT_EQ(mesh->sortingOrder, 2);
    // Six hex digits leave out the alpha, which then comes out as 1.
    EXPECT_EQ(mesh->material.color, (Color{1, 0, 0, 1}));
    // The content's "emission" flag and the "_EMISSION" keyword are two ways to the same state:
    // set through one, read through the other.
    EXPECT_TRUE(mesh->material.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(mesh->material.tiling, Vector2(1, 5));
    EXPECT_TRUE(mesh->material.transparent);
    EXPECT_EQ(go->GetComponent<LineRenderer>()->positionCount(), 2);
    EXPECT_FALSE(go->GetComponent<LineRenderer>()->useWorldSpace);
    EXPECT_EQ(go->GetComponent<TextMesh>()->horizontalAlignment, HorizontalAlign::Right);
    auto* ps = go->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->simulationSpace, SimulationSpace::World);
    EXPECT_EQ(ps->shape.type, ParticleShapeType::Box);
    // The size is checked fatally before element 0 is read.
    ASSERT_EQ(ps->bursts.size(), 1u);
    EXPECT_EQ(ps->bursts[0].count, 4);
    // The renderer base finds any of them, as game code does to recolour an object.
    EXPECT_EQ(go->GetComponent<Renderer>(), mesh);
}

// Errors come from Template::Parse, before anything is instantiated, so bad content is refused at
// load and leaves no half-built object behind.
TEST(PresentationTest, ContentErrorsNameTheField) {
    Runtime rt;
    // Pairs a component's JSON with a piece of the message it must cause. Only a piece is
    // compared, so the rest of the wording may change freely.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "MeshRenderer", "mesh": "Teapot"})", "unknown value \"Teapot\""},
        {R"({"type": "MeshRenderer", "material": {"colour": [1, 0, 0]}})", "unknown field"},
        {R"({"type": "MeshRenderer", "material": "../secrets"})", "is not a content path"},
        {R"({"type": "MeshRenderer", "material": "materials/Nowhere"})", "no material"},
        {R"({"type": "ParticleSystem", "shape": {"type": "Star"}})", "unknown value \"Star\""},
    };
    RegisterTypes();
    for (auto [component, message] : cases) {
        std::string json = std::string(R"({"name": "X", "components": [)") + component + "]}";
        try {
            Template::Parse(nlohmann::json::parse(json), "test.json");
            // Reached only if Parse did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted " << component;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(PresentationTest, SharedMaterialFilesAreCopiedIntoEachRenderer) {
    test::ScratchContent content("materials");
    std::filesystem::create_directories(content.dir() / "materials");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before Spawn reads it.
    std::ofstream(content.dir() / "materials" / "Lamp.json")
        << R"({"color": [0, 0, 1, 1], "emission": true})";
    Runtime rt;
    const char* json =
        R"({"name": "Lamp", "components": [{"type": "MeshRenderer", "material": "materials/Lamp"}]})";
    // Both objects name the same material file, so only a copy per renderer keeps the edits to the
    // first out of the second.
    auto* a = Spawn(json)->GetComponent<MeshRenderer>();
    auto* b = Spawn(json)->GetComponent<MeshRenderer>();
    EXPECT_EQ(a->material.color, (Color{0, 0, 1, 1}));
    EXPECT_TRUE(a->material.emission);
    // Changes both things the file had set, colour and emission; the second renderer must still
    // show the file's values for both.
    a->material.SetColor("_Color", {1, 1, 0, 1});
    a->material.DisableKeyword("_EMISSION");
    EXPECT_EQ(b->material.color, (Color{0, 0, 1, 1}));
    EXPECT_TRUE(b->material.emission);
}

// Shader-style names reach the plain fields: a colour set by name reads back by name, and the
// keyword shows up as the emission flag.
TEST(PresentationTest, MaterialPropertyNames) {
    Material m;
    m.SetColor("_EmissionColor", {1, 0.92f, 0.02f, 1});
    m.EnableKeyword("_EMISSION");
    EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{1, 0.92f, 0.02f, 1}));
    EXPECT_TRUE(m.emission);
    m.SetColor("_Shininess", {0, 0, 0, 0}); // unknown: warned about, nothing changes
    // The main colour still has its default, so an unknown name does not fall back to it.
    EXPECT_EQ(m.color, Color{});
}

TEST(PresentationTest, RenderDemoSceneLoads) {
    Runtime rt;
    // Spawn is not used here, so the types must be registered by hand before the scene's
    // components can be parsed.
    RegisterTypes();
    const Template& scene = Resources::Load("scenes/sandbox/RenderDemo");
    ASSERT_TRUE(scene);
    // Loading only yields the template; the lookups below find nothing until the scene has been
    // instantiated into the runtime.
    scene.InstantiateScene();
    EXPECT_NE(Camera::main(), nullptr);
    EXPECT_NE(FindObjectOfType<ParticleSystem>(), nullptr);
    EXPECT_NE(FindObjectOfType<LineRenderer>(), nullptr);
    EXPECT_NE(FindObjectOfType<TextMesh>(), nullptr);
}

class ParticleTest : public ::testing::Test {
  protected:
    // Adds a new object with its own system on each call, so cases within one test do not share
    // particles. The lifetime is fixed at 1 s so that the expected counts can be worked out by
    // hand.
    ParticleSystem* Make() {
        auto* ps = rt_.CreateObject("Effect")->AddComponent<ParticleSystem>();
        ps->startLifetime = 1;
        return ps;
    }
    Runtime rt_;
};

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
    auto run = [&] {
        // Seeding inside the lambda puts both runs at the same point of the random sequence;
        // seeding once outside would let the second carry on where the first stopped.
        Random::Seed(7);
        Runtime rt;
        auto* ps = rt.CreateObject("Effect")->AddComponent<ParticleSystem>();
        ps->emissionRate = 30;
        ps->shape.type = ParticleShapeType::Sphere;
        // 30 frames of 1/60 s are half a second, which at 30 particles a second gives the 15
        // expected below.
        rt.Run(30, 1.0f / 60);
        std::vector<Vector3> positions;
        for (auto& p : ps->particles())
            positions.push_back(p.position);
        return positions;
    };
    std::vector<Vector3> first = run();
    EXPECT_EQ(first.size(), 15u);
    // Positions are compared exactly, without a tolerance: the same seed and steps must repeat to
    // the last bit.
    EXPECT_EQ(first, run());
}

TEST_F(ParticleTest, RateBurstsAndLifetimeDecideTheCount) {
    struct Case {
        const char* name;
        float rate;
        std::vector<ParticleBurst> bursts;
        bool looping;
        float seconds;
        int expected;
    };
    // With a lifetime of 1 s and a cycle of 0.5 s, the rate alone gives 20 × 0.5 = 10. The
    // one-shot emits for its 0.5 s cycle only: 10 × 0.5 = 5, plus the burst of 3, makes 8, and at
    // 0.75 s none has died yet.
    const Case cases[] = {
        {"rate only", 20, {}, true, 0.5f, 10},
        {"burst at start", 0, {{0, 5}}, true, 0.1f, 5},
        {"burst not reached", 0, {{0.5f, 5}}, true, 0.25f, 0},
        // Lifetime 1 s: at 1.45 s only those born after 0.45 s are left.
        {"old particles die", 10, {}, true, 1.45f, 10},
        {"one-shot stops after its cycle", 10, {{0, 3}}, false, 0.75f, 8},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Make();
        ps->emissionRate = c.rate;
        ps->bursts = c.bursts;
        ps->looping = c.looping;
        ps->duration = 0.5f;
        // Adding 0.5 rounds to the nearest step count, so a product a hair below a whole number
        // does not lose a step: 1.45 s gives 145 steps.
        for (int i = 0; i < static_cast<int>(c.seconds * 100 + 0.5f); ++i)
            ps->Simulate(0.01f);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.name;
    }
}

TEST_F(ParticleTest, LoopingCycleRefiresItsBursts) {
    ParticleSystem* ps = Make();
    ps->emissionRate = 0;
    // Longer than the 2.5 s simulated, so no particle dies and the count is the sum of all bursts:
    // 3 cycles × 2.
    ps->startLifetime = 10;
    ps->duration = 1;
    ps->bursts = {{0, 2}};
    for (int i = 0; i < 250; ++i)
        ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 6); // cycles start at 0, 1 and 2 s
}

TEST_F(ParticleTest, StopEndsPlayingButParticlesLiveOn) {
    ParticleSystem* ps = Make();
    ASSERT_TRUE(ps->isPlaying()); // playOnAwake
    // 100 a second for 0.1 s gives 10 particles, born within the first 0.1 s.
    ps->emissionRate = 100;
    ps->Simulate(0.1f);
    int alive = ps->particleCount();
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // The oldest are now about 0.6 s old, short of their 1 s, so the count must not move in either
    // direction: no deaths and no new births.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), alive);
    // Alive is not the same as playing: a stopped system counts as alive while particles remain.
    EXPECT_TRUE(ps->IsAlive());
    // 1.1 s have passed since Stop, so even the youngest particle is past its lifetime.
    ps->Simulate(0.6f);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    ps->Simulate(0.1f);
    // Playing again starts from an empty system and emits at the same rate: 100 × 0.1 = 10.
    EXPECT_EQ(ps->particleCount(), 10);
    // Deactivating the object drops its particles at once, unlike Stop, which lets them live out
    // their time.
    ps->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleSystem* ps = Make();
        ps->simulationSpace = space;
        // No speed and no radius put the particle exactly on the object's origin, and no rate
        // makes the emitted one the only one, so index 0 is known.
        ps->startSpeed = 0;
        ps->shape.radius = 0;
        ps->emissionRate = 0;
        ps->Emit(1);
        // The object moves after the emission. A local particle is carried along to x = 10; a
        // world one stays where it was born, at x = 0.
        ps->transform().SetPosition({10, 0, 0});
        Vector3 at = ps->WorldPosition(ps->particles()[0]);
        EXPECT_FLOAT_EQ(at.x, space == SimulationSpace::Local ? 10 : 0) << EnumName(space);
    }
}

TEST_F(ParticleTest, ColourAndSizeFollowLifetime) {
    ParticleSystem* ps = Make();
    ps->startColor = {1, 1, 1, 1};
    ps->material.color = {1, 0.5f, 1, 1};
    // Colour keys come first, then alpha keys: white fades to black while the alpha falls from 1
    // to 0.
    ps->colorOverLifetime = Gradient{{{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 1}}}, {{0, 1}, {1, 0}}};
    ps->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    // Half way through a lifetime of 1, with size 2. The gradient gives 0.5 there and the material
    // multiplies in: red 0.5 × 1 = 0.5, green 0.5 × 0.5 = 0.25, alpha 0.5. The size is 2 × 0.5 =
    // 1.
    ParticleSystem::Particle p{{}, {}, 0.5f, 1, 2, {1, 1, 1, 1}};
    Color c = ps->CurrentColor(p);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.g, 0.25f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_NEAR(ps->CurrentSize(p), 1, 1e-4f);
}

TEST(TrailTest, KeepsPointsForItsTimeOnly) {
    Runtime rt;
    GameObject* go = rt.CreateObject("Comet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    // At 0.25 units a frame, two frames reach this distance, so points lie 0.04 s apart and at
    // most three fit into 0.1 s.
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 12; ++i) {
        // Moved before the step, so that this frame's update sees the new place.
        go->transform().SetPosition({i * 0.25f, 0, 0});
        rt.Step(0.02f);
    }
    // Every second frame moves far enough; only the last 0.1 s stay.
    ASSERT_FALSE(trail->points().empty());
    EXPECT_LE(trail->points().size(), 3u);
    for (auto& p : trail->points())
        EXPECT_LE(Time::time - p.time, 0.1 + 1e-6);
    // No new points come in, and 10 steps of 0.02 s outlast the 0.1 s, so the old ones expire too.
    trail->emitting = false;
    rt.Run(10, 0.02f);
    EXPECT_TRUE(trail->points().empty());
}

TEST(LineTest, PositionsInLocalSpaceFollowTheObject) {
    Runtime rt;
    GameObject* go = rt.CreateObject("Beam");
    go->transform().SetPosition({1, 2, 0});
    auto* line = go->AddComponent<LineRenderer>();
    // New slots start at the origin: point 0 is not set below and still reads (0, 0, 0).
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 0, 0});
    line->SetPosition(5, {9, 9, 9}); // out of range: ignored
    // Closing the line adds no point to WorldPoints; both results below hold two.
    line->loop = true;
    EXPECT_EQ(line->WorldPoints(), (std::vector<Vector3>{{0, 0, 0}, {3, 0, 0}}));
    // The same stored positions are now read relative to the object, so its (1, 2, 0) is added:
    // (3, 0, 0) becomes (4, 2, 0).
    line->useWorldSpace = false;
    EXPECT_EQ(line->WorldPoints(), (std::vector<Vector3>{{1, 2, 0}, {4, 2, 0}}));
}

TEST(MeshTest, ValidityAndNormals) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    EXPECT_TRUE(mesh.IsValid());
    mesh.RecalculateNormals();
    // Clockwise seen from the camera (at −z): the normal points at it.
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, -1));
    uint64_t version = mesh.version();
    // Index 3 is past the last of three vertices. The setter still takes it and raises the
    // version; only IsValid reports it.
    mesh.SetTriangles({0, 1, 3});
    EXPECT_GT(mesh.version(), version);
    EXPECT_FALSE(mesh.IsValid());
    // Two indices do not make a whole triangle.
    mesh.SetTriangles({0, 1});
    EXPECT_FALSE(mesh.IsValid());
    // The triangles are put right first, so the failure below can only come from one UV against
    // three vertices.
    mesh.SetTriangles({0, 1, 2});
    mesh.SetUVs({{0, 0}});
    EXPECT_FALSE(mesh.IsValid());
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Quad, PrimitiveType::Sphere, PrimitiveType::Cylinder})
        EXPECT_TRUE(Mesh::Builtin(type)->IsValid()) << EnumName(type);
}

TEST(MeshTest, BuiltinWindingAgreesWithTheirNormals) {
    // RecalculateNormals and back-face culling both read the winding: it must point outwards.
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Quad, PrimitiveType::Sphere, PrimitiveType::Cylinder}) {
        const Mesh& mesh = *Mesh::Builtin(type);
        const auto& v = mesh.vertices();
        const auto& t = mesh.triangles();
        int wrong = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product of two edges points to the side from which the corners run
            // clockwise. For (0,0,0), (0,1,0), (1,0,0) it is (0, 0, −1).
            Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // The first corner's normal stands for the whole triangle. The small margin absorbs
            // rounding, and a triangle without area gives 0 and passes.
            if (glm::dot(face, mesh.normals()[t[i]]) < -1e-6f) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << EnumName(type);
    }
}

TEST(MeshTest, RendererPrefersTheFilterMesh) {
    Runtime rt;
    GameObject* go = rt.CreateObject("Cone");
    auto* renderer = go->AddComponent<MeshRenderer>();
    // Without a filter the primitive named by the mesh field is used, a cube by default. Comparing
    // pointers also shows that Builtin hands out the same mesh again.
    EXPECT_EQ(renderer->ResolvedMesh(), Mesh::Builtin(PrimitiveType::Cube));
    // Added after the renderer and after a first lookup, so the mesh has to be resolved on each
    // call. It wins even before it has any vertices.
    Mesh& own = go->AddComponent<MeshFilter>()->mesh();
    EXPECT_EQ(renderer->ResolvedMesh().get(), &own);
}

} // namespace
} // namespace engine
