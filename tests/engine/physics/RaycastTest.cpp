/*
 * Checks ray queries against boxes, a sphere and a capsule: which collider is hit, where, with
 * what normal and at what distance. The table-driven part casts one ray per row into a fixed scene
 * that RayWorld builds afresh each time, varying length, layers and trigger handling. The
 * remaining tests cover hit order, non-finite input, and colliders that are moved, resized,
 * rotated or parented to a body. Many of them cast without stepping the runtime first, so a query
 * has to see the current transforms and sizes by itself.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"

using namespace phystest;
using engine::Physics;
using engine::QueryTriggerInteraction;

namespace {

// One ray and its expected result. The fields are filled by position in the table below, so their
// order must match the rows.
struct RayCase {
    const char* name;
    // The direction may have any length except zero: (0, -7, 0) gives the same hit as (0, -1, 0),
    // and a zero vector hits nothing. A collider that contains the origin is not reported, so a
    // ray down from the ball's centre at y 2 finds the ground at distance 1.5.
    Vector3 origin, direction;
    // The ground lies 4.5 below an origin at y 5, so a limit of 4.4 misses it and 4.51 reaches it.
    // A limit of 0 hits nothing.
    float maxDistance;
    std::vector<std::string> layers; // empty: the default layers
    // Collide and Ignore win over the global setting; UseGlobal follows it. Above the zone,
    // Collide with the setting off still hits "zone", and Ignore with it on goes through to
    // "ground".
    QueryTriggerInteraction triggers;
    bool globalHitsTriggers;
    const char* hit; // "" for no hit
    // In BallAtAnAngle the ray starts at (-1, 5, 0) and runs along (4, -3, 0), of length 5,
    // straight at the centre (3, 2, 0). It meets the surface one radius early, at (3 - 0.4, 2 +
    // 0.3) = (2.6, 2.3), where the normal is the reversed unit direction (-0.8, 0.6).
    Vector3 point, normal;
    // Measured in world units, not in multiples of the direction's length. In BallAtAnAngle it is
    // 5 to the centre less the radius 0.5, so 4.5.
    float distance;
};

} // namespace

// Ground: a box 10 wide, top at y 0.5 (layer Ground). Ball: radius 0.5 at (3, 2, 0). Zone: a trigger
// box 1 wide at (-3, 2, 0) (layer Trigger). Hidden: a box at (4.5, 2, 0) on "Ignore Raycast".
class RayWorld : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
  protected:
    // The base set-up must run first, since the helpers create objects through its runtime and
    // Layer reads that runtime's project.
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("ground", Vector3(0), Vector3(10, 1, 1))->gameObject().layer = Layer("Ground");
        Object("ball", Vector3(3, 2, 0))->AddComponent<engine::SphereCollider>();
        Box("zone", Vector3(-3, 2, 0), Vector3(1), true)->gameObject().layer = Layer("Trigger");
        Box("hidden", Vector3(4.5f, 2, 0))->gameObject().layer = Layer("Ignore Raycast");
    }
    // Builds one bit per layer, so {"Ground"}, layer 9, gives 1 << 9 = 512. An empty list means
    // the default layers, not an empty mask. Names must exist in the project, because the shift is
    // defined just for indices 0 to 31.
    engine::LayerMask Mask(const std::vector<std::string>& names) const {
        if (names.empty()) return Physics::DefaultRaycastLayers();
        engine::LayerMask m{0};
        for (auto& n : names)
            m.value |= 1u << Layer(n);
        return m;
    }
};

TEST_P(RayWorld, FindsTheClosestWantedCollider) {
    const RayCase& c = GetParam();
    // Set for each row before the cast, so that a row with UseGlobal does not depend on the row
    // that ran before it.
    Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
    engine::RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, Mask(c.layers), c.triggers);
    // A row that expects no hit ends here, and its point, normal and distance are not looked at.
    // The message checks the collider first, since a hit may have been reported without one.
    if (std::string(c.hit).empty()) {
        EXPECT_FALSE(found) << "hit " << (hit.collider ? hit.collider->name() : "?");
        return;
    }
    // Stops the test here on a miss, before the collider is dereferenced.
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->name(), c.hit);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(hit.point[i], c.point[i], 1e-3) << "point " << i;
        EXPECT_NEAR(hit.normal[i], c.normal[i], 1e-3) << "normal " << i;
    }
    // Nothing in this scene has a Rigidbody, so a hit must report none.
    EXPECT_FALSE(hit.rigidbody);
}

// Short names that keep the table rows below readable.
constexpr float kInf = Physics::kInfinity;
constexpr auto kUse = QueryTriggerInteraction::UseGlobal;
constexpr auto kCollide = QueryTriggerInteraction::Collide;
constexpr auto kIgnore = QueryTriggerInteraction::Ignore;

// The ray that starts in the ball and runs along +x expects no hit: the ball is skipped from
// within, and "hidden", which lies further along the path, is on a layer left out by default.
// Names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayWorld,
    ::testing::Values(
        RayCase{"DownOntoGround",
                {0, 5, 0},
                {0, -1, 0},
                kInf,
                {},
                kUse,
                true,
                "ground",
                {0, 0.5f, 0},
                {0, 1, 0},
                4.5f},
        RayCase{"DirectionNeedNotBeUnit",
                {0, 5, 0},
                {0, -7, 0},
                kInf,
                {},
                kUse,
                true,
                "ground",
                {0, 0.5f, 0},
                {0, 1, 0},
                4.5f},
        RayCase{"ShortOfGround", {0, 5, 0}, {0, -1, 0}, 4.4f, {}, kUse, true, "", {}, {}, 0},
        RayCase{"JustReachesGround",
                {0, 5, 0},
                {0, -1, 0},
                4.51f,
                {},
                kUse,
                true,
                "ground",
                {0, 0.5f, 0},
                {0, 1, 0},
                4.5f},
        RayCase{"GroundMaskedOut",
                {0, 5, 0},
                {0, -1, 0},
                kInf,
                {"Default", "Trigger"},
                kUse,
                true,
                "",
                {},
                {},
                0},
        RayCase{"OnlyGroundWanted",
                {3, 5, 0},
                {0, -1, 0},
                kInf,
                {"Ground"},
                kUse,
                true,
                "ground",
                {3, 0.5f, 0},
                {0, 1, 0},
                4.5f},
        RayCase{"BallFromTheSide",
                {0, 2, 0},
                {1, 0, 0},
                kInf,
                {},
                kUse,
                true,
                "ball",
                {2.5f, 2, 0},
                {-1, 0, 0},
                2.5f},
        RayCase{"BallFromAbove",
                {3, 5, 0},
                {0, -1, 0},
                kInf,
                {},
                kUse,
                true,
                "ball",
                {3, 2.5f, 0},
                {0, 1, 0},
                2.5f},
        RayCase{"BallAtAnAngle",
                {3 - 4, 2 + 3, 0},
                {4, -3, 0},
                kInf,
                {},
                kUse,
                true,
                "ball",
                {2.6f, 2.3f, 0},
                {-0.8f, 0.6f, 0},
                4.5f},
        RayCase{"TriggerHitByDefault",
                {-3, 5, 0},
                {0, -1, 0},
                kInf,
                {},
                kUse,
                true,
                "zone",
                {-3, 2.5f, 0},
                {0, 1, 0},
                2.5f},
        RayCase{"TriggerSkippedBySetting",
                {-3, 5, 0},
                {0, -1, 0},
                kInf,
                {},
                kUse,
                false,
                "ground",
                {-3, 0.5f, 0},
                {0, 1, 0},
                4.5f},
        RayCase{"TriggerAskedFor",
                {-3, 5, 0},
                {0, -1, 0},
                kInf,
                {},
                kCollide,
                false,
                "zone",
                {-3, 2.5f, 0},
                {0, 1, 0},
                2.5f},
        RayCase{"TriggerRefused",
                {-3, 5, 0},
                {0, -1, 0},
                kInf,
                {},
                kIgnore,
                true,
                "ground",
                {-3, 0.5f, 0},
                {0, 1, 0},
                4.5f},
        RayCase{"StartingInsideTheBall", {3, 2, 0}, {1, 0, 0}, kInf, {}, kUse, true, "", {}, {}, 0},
        RayCase{"StartingInsideTheBallDown",
                {3, 2, 0},
                {0, -1, 0},
                kInf,
                {},
                kUse,
                true,
                "ground",
                {3, 0.5f, 0},
                {0, 1, 0},
                1.5f},
        RayCase{"StartingInsideTheGround", {0, 0, 0}, {0, -1, 0}, kInf, {}, kUse, true, "", {}, {}, 0},
        RayCase{"IgnoreRaycastLayerNotHitByDefault",
                {4.5f, 5, 0},
                {0, -1, 0},
                kInf,
                {},
                kUse,
                true,
                "ground",
                {4.5f, 0.5f, 0},
                {0, 1, 0},
                4.5f},
        RayCase{"IgnoreRaycastLayerHitWhenAskedFor",
                {4.5f, 5, 0},
                {0, -1, 0},
                kInf,
                {"Ignore Raycast"},
                kUse,
                true,
                "hidden",
                {4.5f, 2.5f, 0},
                {0, 1, 0},
                2.5f},
        RayCase{"ZeroDirection", {0, 5, 0}, {0, 0, 0}, kInf, {}, kUse, true, "", {}, {}, 0},
        RayCase{"ZeroLength", {0, 5, 0}, {0, -1, 0}, 0, {}, kUse, true, "", {}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the scene without a table row, so GetParam must not be called here.
TEST_F(RayWorld, AllHitsComeNearestFirst) {
    auto hits = Physics::RaycastAll(Vector3(-3, 5, 0), Vector3(0, -1, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "zone");
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3);
    EXPECT_EQ(hits[1].collider->name(), "ground");
    EXPECT_NEAR(hits[1].distance, 4.5f, 1e-3);
    // With a limit of 1 the ray ends at y 4, still above the zone's top at 2.5.
    EXPECT_TRUE(Physics::RaycastAll(Vector3(-3, 5, 0), Vector3(0, -1, 0), 1).empty());
}

// Puts the NaN once in the origin and once in the direction. The count must be exactly two: one
// warning per bad ray, and none from building the scene.
TEST_F(RayWorld, NonFiniteRayHitsNothingAndSaysSo) {
    float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::Raycast(Vector3(nan, 0, 0), Vector3(0, -1, 0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, nan, 0)));
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PhysicsTest, RaySeesObjectsWhereCodeJustPutThem) {
    auto* box = Box("box", Vector3(0, 0, 0));
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    box->transform().SetPosition(Vector3(0, 2, 0));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3);
    box->SetSize(Vector3(1, 3, 1));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3);
    box->transform().SetPosition(Vector3(0, 0, 100));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0)));
}

// The colliders sit on the children and the Rigidbody on the root, so a hit has to name the child
// but the parent's body.
TEST_F(PhysicsTest, RayReportsTheChildColliderAndItsBody) {
    engine::GameObject* root = Object("root", Vector3(0));
    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    Box("left", Vector3(-2, 0, 0), Vector3(1), false, &root->transform());
    Box("right", Vector3(2, 0, 0), Vector3(1), false, &root->transform());
    for (float x : {-2.0f, 2.0f}) {
        engine::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(x, 5, 0), Vector3(0, -1, 0), hit));
        EXPECT_EQ(hit.collider->name(), x < 0 ? "left" : "right");
        EXPECT_EQ(hit.rigidbody.get(), rb);
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-3);
    }
    // The boxes cover x -2.5 to -1.5 and 1.5 to 2.5; the gap between them must stay open although
    // both belong to one body.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0)));
}

TEST_F(PhysicsTest, RotatedBoxGivesItsTurnedFaceNormal) {
    auto* box = Box("box", Vector3(0), Vector3(2, 2, 2));
    // Turned by 45 degrees about z, the box stands on an edge, and its top edge is half the
    // diagonal up: the square root of 2, about 1.414.
    box->transform().SetEulerAngles(Vector3(0, 0, 45));
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, std::sqrt(2.0f), 1e-3) << "the upper edge";
    // On the edge itself two faces meet, so the normal is tested half a unit to the side, where
    // one sloping face is hit. Both components then have size 0.707; the sign of x is left open.
    ASSERT_TRUE(Physics::Raycast(Vector3(-0.5f, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(std::abs(hit.normal.x), std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-3);
}

TEST_F(PhysicsTest, CapsuleIsHitOnItsSideAndOnItsCap) {
    // Radius 0.5, 3 long, upright at the origin: caps reach y ±1.5.
    auto* capsule = Object("pill", Vector3(0))->AddComponent<engine::CapsuleCollider>();
    // The height includes both caps, so the straight part runs from y -1 to 1. The ray at y 0.8
    // therefore meets the side, with a level normal, and the ray from above meets the cap.
    capsule->SetHeight(3);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(-5, 0.8f, 0), Vector3(1, 0, 0), hit));
    EXPECT_NEAR(hit.point.x, -0.5f, 2e-3);
    EXPECT_NEAR(hit.normal.x, -1, 2e-3);
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 2e-3);
    EXPECT_NEAR(hit.normal.y, 1, 2e-3);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(1, 0, 0))) << "from inside";
}

TEST_F(PhysicsTest, MovingAPartOfABodyMovesItsShape) {
    engine::GameObject* root = Object("root", Vector3(0));
    root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* part = Box("part", Vector3(0), Vector3(1), false, &root->transform());
    // One step first, so that the part is moved in a body that has already been simulated rather
    // than a newly made one.
    Steps(1);
    part->transform().SetLocalPosition(Vector3(3, 0, 0));
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 5, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider.get(), part);
    // The shape must have left its old place, not just been added at the new one.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0)));
    // Further steps must neither undo the part's offset nor let the moved shape drag the root
    // along. Gravity is off, so the root has to stay exactly at the origin.
    Steps(5);
    EXPECT_EQ(root->transform().position(), Vector3(0)) << "the body itself stays";
    EXPECT_TRUE(Physics::Raycast(Vector3(3, 5, 0), Vector3(0, -1, 0)));
}
