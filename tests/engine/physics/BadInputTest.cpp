/*
 * Gives the physics engine values it cannot use, such as zero sizes, NaN positions and meshes with
 * bad indices, and checks that each is reported while the simulation goes on. One parameterised
 * test puts a case's object beside a healthy probe cube, steps the world, then searches the
 * collected warnings and checks positions and velocities. A case returns the object to watch,
 * which need not be the broken one. The tests after it check that refused values leave the old
 * ones in place, that a body put at NaN returns to its last position, and that a valid mesh works
 * as ground.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

#include <functional>
#include <limits>

using namespace phystest;
using engine::Rigidbody;

namespace {

// NaN compares false with everything, so a check written as x <= 0 lets it through; it takes a
// form like !(x > 0) or a test for finite values to catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct BadCase {
    const char* name;
    // Builds something broken next to a falling probe cube; returns the object to watch.
    std::function<engine::GameObject*(engine::Runtime&)> build;
    const char* warning; // a piece of the expected warning
};

engine::GameObject* Make(engine::Runtime& rt, const char* name, const Vector3& at) {
    auto* go = rt.CreateObject(name);
    go->transform().SetPosition(at);
    return go;
}

engine::GameObject* FallingCube(engine::Runtime& rt, const char* name, const Vector3& at) {
    auto* go = Make(rt, name, at);
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<Rigidbody>();
    return go;
}

} // namespace

class BadInput : public PhysicsTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadInput, IsReportedAndNothingBreaks) {
    // One unit thick and centred at -0.5, so the top face lies at y = 0. It reaches from x = -25
    // to 25, under the probe as well as the cases' objects.
    Box("ground", Vector3(0, -0.5f, 0), Vector3(50, 1, 10));
    // The cases build at x = 0 or -5, so at x = 10 the probe touches none of their objects, and
    // trouble with it means that the world as a whole was harmed.
    engine::GameObject* probe = FallingCube(*rt, "probe", Vector3(10, 3, 0));
    engine::GameObject* watched = GetParam().build(*rt);
    // The probe falls 2.5 units under gravity 40 in about 0.35 s, or 18 steps of 0.02 s; the
    // remaining steps let it come to rest.
    Steps(100);
    // One warning containing the text is enough. Further warnings do not fail the case.
    bool reported = false;
    for (auto& w : warnings)
        reported = reported || w.find(GetParam().warning) != std::string::npos;
    EXPECT_TRUE(reported) << "no warning containing \"" << GetParam().warning << "\"";
    // Both pointers are read after the steps, so a case must return an object that lives that
    // long. Some watched objects have no body, hence the test for null before the velocity is
    // read.
    for (auto* go : {probe, watched}) {
        EXPECT_TRUE(engine::math::IsFinite(go->transform().position())) << go->name;
        if (auto* rb = go->GetComponent<Rigidbody>()) {
            EXPECT_TRUE(engine::math::IsFinite(rb->velocity()));
        }
    }
    EXPECT_NEAR(probe->transform().position().y, 0.5f, 1e-2) << "the rest of the world goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(BadCase{"ZeroBoxSize",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "flat", Vector3(0, 3, 0));
                                  go->GetComponent<engine::BoxCollider>()->SetSize(Vector3(0, 1, 1));
                                  return go;
                              },
                              "size x must be positive"},
                      BadCase{"NegativeBoxSize",
                              [](engine::Runtime& rt) {
                                  auto* go = Make(rt, "inside-out", Vector3(0, 3, 0));
                                  go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, -2, 1));
                                  return go;
                              },
                              "size y must be positive"},
                      BadCase{"NaNSphereRadius",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "ball", Vector3(0, 3, 0));
                                  // The object keeps the box collider from FallingCube, so its
                                  // body has a second shape beside the sphere with the bad radius.
                                  go->AddComponent<engine::SphereCollider>()->SetRadius(kNaN);
                                  return go;
                              },
                              "radius must be positive"},
                      BadCase{"CapsuleAlongNoAxis",
                              [](engine::Runtime& rt) {
                                  auto* go = Make(rt, "pill", Vector3(0, 3, 0));
                                  go->AddComponent<engine::CapsuleCollider>()->SetDirection(5);
                                  go->AddComponent<Rigidbody>();
                                  return go;
                              },
                              "capsule direction"},
                      BadCase{"ZeroMass",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "weightless", Vector3(0, 3, 0));
                                  go->GetComponent<Rigidbody>()->SetMass(0);
                                  return go;
                              },
                              "mass must be positive"},
                      BadCase{"NaNPositionOfABody",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "lost", Vector3(0, 3, 0));
                                  // This step runs the body at a finite position first, so the NaN
                                  // arrives as a move of a body already in the world and not as
                                  // its starting place.
                                  rt.Step(0.02f);
                                  go->transform().SetPosition(Vector3(kNaN, 0, 0));
                                  return go;
                              },
                              "non-finite position"},
                      BadCase{"NaNPositionOfAStaticCollider",
                              [](engine::Runtime& rt) {
                                  auto* go = Make(rt, "wall", Vector3(-5, 0.5f, 0));
                                  go->AddComponent<engine::BoxCollider>();
                                  rt.Step(0.02f);
                                  go->transform().SetPosition(Vector3(0, kNaN, 0));
                                  // Not the wall, because the test demands a finite position of
                                  // the watched object, and this case does not claim that a static
                                  // collider's transform is put back.
                                  return Make(rt, "bystander", Vector3(0));
                              },
                              "non-finite position"},
                      BadCase{"NaNVelocity",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "wild", Vector3(0, 3, 0));
                                  go->GetComponent<Rigidbody>()->SetVelocity(Vector3(0, kNaN, 0));
                                  return go;
                              },
                              "velocity must be finite"},
                      BadCase{"ForceOnKinematicBody",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "fixed", Vector3(0, 3, 0));
                                  auto* rb = go->GetComponent<Rigidbody>();
                                  rb->SetKinematic(true);
                                  // Must come after SetKinematic: the same impulse on a dynamic
                                  // body is valid input.
                                  rb->AddForce(Vector3(0, 100, 0), engine::ForceMode::Impulse);
                                  return go;
                              },
                              "the body is kinematic"},
                      BadCase{"NegativeDrag",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "sticky", Vector3(0, 3, 0));
                                  // Drag multiplies speed by 1 - drag * dt each step, so -3 at
                                  // 0.02 s would give 1.06, and the body would keep getting
                                  // faster.
                                  go->GetComponent<Rigidbody>()->SetDrag(-3);
                                  return go;
                              },
                              "drag must be zero or more"},
                      BadCase{"MeshWithBrokenTriangles",
                              [](engine::Runtime& rt) {
                                  auto* go = Make(rt, "scrap", Vector3(0, 0, 0));
                                  // Two faults in one mesh: five indices do not divide into
                                  // triangles of three, and index 7 lies outside the three
                                  // vertices. The expected text is short enough not to say which
                                  // one gets reported.
                                  go->AddComponent<engine::MeshCollider>()->SetMesh(
                                      {{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 7, 0, 1}});
                                  return go;
                              },
                              "mesh has"},
                      BadCase{"MeshUnderABody",
                              [](engine::Runtime& rt) {
                                  auto* go = FallingCube(rt, "shell", Vector3(0, 3, 0));
                                  // This triangle is valid, so the warning has to come from
                                  // joining a mesh collider with the Rigidbody that FallingCube
                                  // added.
                                  go->AddComponent<engine::MeshCollider>()->SetMesh(
                                      {{{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 2}});
                                  return go;
                              },
                              "cannot move with a body"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BrokenValuesAreNotTaken) {
    auto* box = Box("box", Vector3(0, 3, 0));
    Rigidbody* rb = Body(*box, false, true);
    rb->SetVelocity(Vector3(1, 0, 0));
    rb->SetVelocity(Vector3(kNaN, 0, 0));
    EXPECT_EQ(rb->velocity(), Vector3(1, 0, 0));
    // Forces act in the step, so there is nothing to compare yet; the velocity check after
    // Steps(1) shows whether this push was dropped.
    rb->AddForce(Vector3(kNaN, 0, 0), engine::ForceMode::VelocityChange);
    box->SetCenter(Vector3(kNaN));
    EXPECT_EQ(box->center(), Vector3(0));
    engine::Physics::SetGravity(Vector3(0, kNaN, 0));
    EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -40, 0));
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 1, 1e-6);
}

TEST_F(PhysicsTest, ABodyPutAtNaNGoesBackToItsLastPlace) {
    auto* box = Box("box", Vector3(0, 3, 0));
    // No gravity here, unlike the crate below, so the last good place is exactly (0, 3, 0) and can
    // be compared without a tolerance.
    Body(*box);
    Steps(2);
    box->transform().SetPosition(Vector3(0, kNaN, 0));
    Steps(1);
    EXPECT_EQ(box->transform().position(), Vector3(0, 3, 0));
}

TEST_F(PhysicsTest, MeshColliderIsSolidGround) {
    auto* mesh = Object("terrain", Vector3(0))->AddComponent<engine::MeshCollider>();
    // Two triangles sharing the diagonal from corner 0 to corner 2. The winding decides which way
    // they face: for the first, (20, 0, 20) x (20, 0, 0) = (0, 400, 0), which points up.
    mesh->SetMesh({{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2}});
    auto* crate = Box("crate", Vector3(0, 3, 0));
    Body(*crate, false, true);
    Steps(100);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    engine::RaycastHit hit;
    // At x = z the ray meets the diagonal shared by both triangles, so the seam must not leave a
    // gap. It starts 5 above the surface and well away from the crate.
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(5, 5, 5), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider.get(), mesh);
    EXPECT_NEAR(hit.distance, 5, 1e-3);
}
