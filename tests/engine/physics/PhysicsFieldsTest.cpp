/*
 * Builds physics components from JSON and checks that their fields arrive, survive a save and
 * reload, and decide what a ray hits. Crate makes a node in which just the constraints vary, and
 * Load turns it into a live object. Both lean on the fixture, whose SetUp registers the component
 * types and creates the runtime before a test body runs.
 */
#include "PhysicsFixture.h"

#include "engine/core/Template.h"

using namespace phystest;
using engine::RigidbodyConstraints;

namespace {

engine::GameObject* Load(const engine::Json& node) {
    return engine::Template::Parse(node, "test.json").Instantiate();
}

// The constraints go in as given, valid or not. FieldsLoadAndSaveBack finds the saved components
// by index, so the Rigidbody must stay first and the BoxCollider second.
engine::Json Crate(const engine::Json& constraints) {
    return {{"name", "crate"},
            {"components",
             {{{"type", "Rigidbody"},
               {"mass", 2},
               {"drag", 0.5},
               {"isKinematic", true},
               {"interpolation", "Interpolate"},
               {"collisionDetectionMode", "ContinuousSpeculative"},
               {"constraints", constraints}},
              {{"type", "BoxCollider"}, {"center", {0, 1, 0}}, {"size", {2, 1, 1}}, {"isTrigger", true}}}}};
}

} // namespace

TEST_F(PhysicsTest, ConstraintsReadFromNamesListsOrMasks) {
    struct Case {
        engine::Json json;
        RigidbodyConstraints expected;
    } cases[] = {
        {"FreezeAll", RigidbodyConstraints::FreezeAll},
        {engine::Json::array({"FreezePositionZ", "FreezeRotation"}),
         RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation},
        {8 | 16, RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX},
        {engine::Json::array(), RigidbodyConstraints::None},
    };
    // The mask row is 8 | 16 = 24, which must equal FreezePositionZ together with FreezeRotationX.
    for (const Case& c : cases) {
        engine::GameObject* go = Load(Crate(c.json));
        ASSERT_TRUE(go) << c.json.dump();
        EXPECT_EQ(go->GetComponent<engine::Rigidbody>()->constraints(), c.expected) << c.json.dump();
    }
}

TEST_F(PhysicsTest, BadConstraintsAreLoadErrors) {
    // The bad values are an unknown name, a bit beyond the flags, a negative number, and a list
    // where a number follows a valid name.
    for (const engine::Json& bad : {engine::Json("FreezeEverything"), engine::Json(1 << 9), engine::Json(-2),
                                    engine::Json::array({"FreezePositionX", 3})})
        EXPECT_THROW(Load(Crate(bad)), engine::ContentError) << bad.dump();
}

TEST_F(PhysicsTest, FieldsLoadAndSaveBack) {
    engine::GameObject* go = Load(Crate(engine::Json::array({"FreezePositionZ", "FreezeRotation"})));
    auto* rb = go->GetComponent<engine::Rigidbody>();
    auto* box = go->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(rb->mass(), 2);
    EXPECT_EQ(rb->drag(), 0.5f);
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(rb->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousSpeculative);
    EXPECT_EQ(box->center(), Vector3(0, 1, 0));
    EXPECT_EQ(box->size(), Vector3(2, 1, 1));
    EXPECT_TRUE(box->isTrigger());

    engine::Json saved = engine::Template::Save(*go);
    const auto& components = saved.at("components");
    // A combined name is not written back as such: FreezeRotation comes out as its three axes.
    EXPECT_EQ(
        components.at(0).at("constraints"),
        engine::Json::array({"FreezePositionZ", "FreezeRotationX", "FreezeRotationY", "FreezeRotationZ"}));
    EXPECT_EQ(components.at(1).at("size"), engine::Json::array({2, 1, 1}));
    engine::GameObject* again = Load(saved);
    EXPECT_EQ(again->GetComponent<engine::Rigidbody>()->constraints(), rb->constraints());
}

TEST_F(PhysicsTest, LoadedShapesCollideAsDesigned) {
    // The collider's centre and size from content decide where it is hit.
    engine::GameObject* go = Load(Crate("None"));
    // The box centre lands at (5, 1, 0) with size (2, 1, 1), so it covers x 4 to 6 and its top is
    // at y 1.5. The ray at x 5.9 hits that top, and the one at 6.1 passes beside it.
    go->transform().SetPosition(Vector3(5, 0, 0));
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(5.9f, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3);
    EXPECT_FALSE(engine::Physics::Raycast(Vector3(6.1f, 5, 0), Vector3(0, -1, 0)));
}
