/*
 * Steps small scenes and compares how bodies move with values worked out from gravity 40 and a
 * step of 0.02 s: jumps, rest, drag, forces, frozen axes, friction and fast bodies at a thin wall.
 * Other tests move colliders or their parents from code and check that bodies ride along, get
 * pushed or change owner. The helpers in Motion build the usual cube and ground on top of the
 * shared fixture. Velocities set by a test count at once, while forces wait for the next step, so
 * the order of calls and steps matters. The last test runs one pile twice and expects equal
 * results.
 */
#include "PhysicsFixture.h"

#include "engine/physics/ConstantForce.h"

#include <algorithm>

using namespace phystest;
using engine::ForceMode;
using engine::Rigidbody;

namespace {

// A falling cube: dynamic, 1 unit, gravity on.
struct Cube {
    engine::BoxCollider* box;
    Rigidbody* rb;
    Vector3 position() const { return box->transform().position(); }
};

} // namespace

class Motion : public PhysicsTest {
  protected:
    Cube MakeCube(const std::string& name, const Vector3& at) {
        auto* box = Box(name, at);
        return {box, Body(*box, false, true)};
    }
    // The argument is the height of the upper face; the box is one unit thick, so its centre goes
    // half a unit lower.
    void Ground(float top = 0) { Box("ground", Vector3(0, top - 0.5f, 0), Vector3(100, 1, 10)); }
};

// ---- jumping ----

class JumpHeight : public Motion, public ::testing::WithParamInterface<float> {};

// The peak is v² / 2g = 256 / 80 = 3.2. Moving each step by the already reduced speed would lose
// about 16 * 0.02 / 2 = 0.16 of that, more than the tolerance, so the integration has to account
// for the change of speed within a step.
TEST_P(JumpHeight, SpeedSixteenUnderFortyPeaksAtThreePointTwo) {
    float dt = GetParam();
    // The fixed step is set to the same length as the frames passed to Step, so that each call
    // advances physics by one step.
    engine::Time::fixedDeltaTime = dt;
    Cube cube = MakeCube("cube", Vector3(0, 10, 0));
    cube.rb->SetVelocity(Vector3(0, 16, 0));
    float peak = 0;
    // The quotient of floats may fall just short of a whole number; rounding gives 50, 100 or 60
    // steps, where cutting off the fraction could lose one.
    for (long i = 0, n = std::lround(1.0f / dt); i < n; ++i) {
        rt->Step(dt);
        peak = std::max(peak, cube.position().y - 10);
    }
    EXPECT_NEAR(peak, 3.2f, 0.05f);
    EXPECT_NEAR(cube.rb->velocity().y, 16 - 40 * 1.0f, 0.05f) << "falling at the speed gravity gives";
}

// The project's step, slow motion's half step, and a frame-sized step.
INSTANTIATE_TEST_SUITE_P(Steps, JumpHeight, ::testing::Values(0.02f, 0.01f, 1.0f / 60));

// ---- resting ----

TEST_F(Motion, CubeOnGroundStaysStillForTenSeconds) {
    Ground();
    Cube cube = MakeCube("cube", Vector3(2, 0.5f, 0));
    float worstDrift = 0, worstSpeed = 0;
    for (int i = 0; i < 500; ++i) {
        Steps(1);
        worstDrift = std::max(worstDrift, glm::length(cube.position() - Vector3(2, 0.5f, 0)));
        // The first eleven steps are left out of the speed check to let the contact settle; drift
        // is checked from the start.
        if (i > 10) worstSpeed = std::max(worstSpeed, glm::length(cube.rb->velocity()));
    }
    EXPECT_LT(worstDrift, 1e-4f);
    // Game code waits for a resting body's squared speed to drop below 1e-10.
    EXPECT_LT(worstSpeed, 1e-5f);
    EXPECT_TRUE(engine::math::SameRotation(cube.box->transform().rotation(), engine::math::kIdentity));
}

TEST_F(Motion, BodySetToAVelocityAfterRestingMoves) {
    Ground();
    Cube cube = MakeCube("cube", Vector3(0, 0.5f, 0));
    Steps(300); // long enough to have fallen asleep, if bodies slept
    cube.rb->SetVelocity(Vector3(3, 0, 0));
    Steps(1);
    // Without friction the cube would cover 3 * 0.02 = 0.06 in one step. Half of that leaves room
    // for friction, while a body still asleep would stay at 0.
    EXPECT_GT(cube.position().x, 0.03f);
}

// ---- water: drag and an upward push ----

// Bodies inside get drag 5 and 42 units/s² upward each step; leaving sets the drag back to 0.
class Pool : public engine::Behaviour {
  public:
    std::vector<Rigidbody*> inside;
    void OnTriggerEnter(engine::Collider& other) override {
        // Null for a collider without a body, which has no drag to set and nothing to push.
        if (Rigidbody* rb = other.attachedRigidbody()) {
            rb->SetDrag(5);
            inside.push_back(rb);
        }
    }
    void OnTriggerExit(engine::Collider& other) override {
        if (Rigidbody* rb = other.attachedRigidbody()) {
            rb->SetDrag(0);
            std::erase(inside, rb);
        }
    }
    // A force is used up by the step it acts in, so the push is added again each time. Against
    // gravity 40 it leaves 2 units/s² upward.
    void FixedUpdate() override {
        for (Rigidbody* rb : inside)
            rb->AddForce(Vector3(0, 42, 0), ForceMode::Acceleration);
    }
};

TEST_F(Motion, BodyInWaterFloatsUpSlowlyAndSettlesAtTheSurface) {
    // Water from y -10 to the surface at 0.
    Box("water", Vector3(0, -5, 0), Vector3(20, 10, 4), true)->gameObject().AddComponent<Pool>();
    Cube cube = MakeCube("cube", Vector3(0, -2, 0));
    cube.rb->SetMass(3); // accelerations do not care
    float fastestRise = 0;
    std::vector<float> lastTwoSeconds;
    for (int i = 0; i < 750; ++i) {
        Steps(1);
        // Below 0.4 the cube's bottom is still under the surface, so only the rise through water
        // is measured and not the bobbing at the top.
        if (cube.position().y < 0.4f) fastestRise = std::max(fastestRise, cube.rb->velocity().y);
        if (i >= 650) lastTwoSeconds.push_back(cube.position().y);
    }
    // 2 units/s² of lift against drag 5: 0.36 units/s at most.
    EXPECT_LT(fastestRise, 0.37f);
    // The limit is where a step changes nothing: v = (v + 2 * 0.02) * (1 - 5 * 0.02), so v = 0.036
    // / 0.1 = 0.36. This lower bound shows that the cube really gets close to it.
    EXPECT_GT(fastestRise, 0.3f);
    auto [lo, hi] = std::minmax_element(lastTwoSeconds.begin(), lastTwoSeconds.end());
    // Once the bottom is clear of the water, at a centre of 0.5, push and drag end and gravity
    // brings the cube back, so it hovers around that height.
    EXPECT_GT(*lo, 0.3f) << "floats with its bottom near the surface";
    EXPECT_LT(*hi, 0.55f);
}

// ---- forces ----

struct ForceCase {
    ForceMode mode;
    float expectedSpeed; // after one step of 0.02 s, for 10 units of force on a mass of 2
};

class Forces : public Motion, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, ChangeVelocityByMode) {
    auto* box = Box("box", Vector3(0));
    Rigidbody* rb = Body(*box);
    rb->SetMass(2);
    rb->AddForce(Vector3(10, 0, 0), GetParam().mode);
    EXPECT_EQ(rb->velocity().x, 0) << "forces act in the step";
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-5);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, GetParam().expectedSpeed, 1e-5) << "applied once";
}

// With force 10, mass 2 and a step of 0.02 s: Force gives 10 / 2 * 0.02 = 0.1, Acceleration leaves
// out the mass for 0.2, Impulse leaves out the time for 5, and VelocityChange leaves out both for
// 10.
INSTANTIATE_TEST_SUITE_P(Modes, Forces,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f},
                                           ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5},
                                           ForceCase{ForceMode::VelocityChange, 10}));

TEST_F(Motion, GravityIsTheSameForEveryMass) {
    Cube light = MakeCube("light", Vector3(0, 10, 0));
    Cube heavy = MakeCube("heavy", Vector3(5, 10, 0));
    heavy.rb->SetMass(50);
    // Half a second: the speed reaches 40 * 0.5 = 20 and the fall 0.5 * 40 * 0.25 = 5, with no
    // mass in either formula.
    Steps(25);
    EXPECT_NEAR(light.rb->velocity().y, -20, 1e-3);
    EXPECT_NEAR(heavy.rb->velocity().y, -20, 1e-3);
    EXPECT_NEAR(light.position().y, heavy.position().y, 1e-4);
    EXPECT_NEAR(light.position().y, 10 - 0.5f * 40 * 0.25f, 1e-3);
}

// Each step multiplies the speed by 1 - drag * 0.02. Drag 5 gives 0.9, but 60 would give -0.2 and
// turn the body round, so the factor has to stop at 0.
TEST_F(Motion, DragTakesItsShareEachStepAndNeverReverses) {
    struct Case {
        float drag;
        float afterTen; // speed after ten steps from 10
    } cases[] = {{0, 10}, {5, 10 * std::pow(0.9f, 10.0f)}, {60, 0}};
    for (const Case& c : cases) {
        // The boxes stay in the world from case to case, so each gets its own depth, 0, 100 and
        // 1200, and they never meet.
        auto* box = Box("box", Vector3(0, 0, 20 * c.drag));
        Rigidbody* rb = Body(*box);
        rb->SetDrag(c.drag);
        rb->SetVelocity(Vector3(10, 0, 0));
        Steps(10);
        EXPECT_NEAR(rb->velocity().x, c.afterTen, 1e-3) << "drag " << c.drag;
    }
}

TEST_F(Motion, GravityAndStepCanChangeWhileRunning) {
    Cube cube = MakeCube("cube", Vector3(0, 100, 0));
    engine::Physics::SetGravity(Vector3(0, -10, 0));
    Steps(50);
    EXPECT_NEAR(cube.rb->velocity().y, -10, 1e-3);
    // Slow motion: half the step, and frames of half the game time, take as long in game time.
    engine::Time::fixedDeltaTime = 0.01f;
    // A hundred steps of 0.01 s are one more second at gravity -10, which takes the speed from -10
    // to -20.
    Steps(100, 0.01f);
    EXPECT_NEAR(cube.rb->velocity().y, -20, 1e-3);
    cube.rb->SetUseGravity(false);
    Steps(10);
    EXPECT_NEAR(cube.rb->velocity().y, -20, 1e-3);
}

TEST_F(Motion, ConstantForcePushesEveryStep) {
    Cube cube = MakeCube("cube", Vector3(0));
    cube.rb->SetUseGravity(false);
    cube.rb->SetMass(2);
    cube.box->gameObject().AddComponent<engine::ConstantForce>()->force = Vector3(0, 4, 0);
    // Force 4 on mass 2 accelerates by 2 units/s², so one second gives a speed of 2.
    Steps(50);
    EXPECT_NEAR(cube.rb->velocity().y, 2, 1e-3);
}

// ---- constraints ----

TEST_F(Motion, FrozenAxesDoNotMove) {
    Cube cube = MakeCube("cube", Vector3(0, 5, 0));
    cube.rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ |
                            engine::RigidbodyConstraints::FreezeRotation);
    // Set after the constraints, so the 7 along z has to be dropped although it was asked for
    // directly. Along x the body covers 2 * 20 * 0.02 = 0.8.
    cube.rb->SetVelocity(Vector3(2, 0, 7));
    cube.rb->AddTorque(Vector3(3, 4, 5), ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(cube.position().z, 0);
    EXPECT_NEAR(cube.position().x, 0.8f, 1e-3);
    EXPECT_EQ(cube.rb->velocity().z, 0);
    EXPECT_TRUE(engine::math::SameRotation(cube.box->transform().rotation(), engine::math::kIdentity));
}

TEST_F(Motion, TorqueImpulseSpinsAFreeBody) {
    Cube cube = MakeCube("cube", Vector3(0, 5, 0));
    cube.rb->SetUseGravity(false);
    // Angular drag would take its share of the spin within the step, and the exact value of 1 /
    // (1/6) = 6 would be missed.
    cube.rb->SetAngularDrag(0);
    // A unit cube of mass 1 has a moment of inertia of 1/6 about each axis.
    cube.rb->AddTorque(Vector3(0, 0, 1), ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(cube.rb->angularVelocity().z, 6, 1e-3);
}

// ---- fast bodies ----

struct FastCase {
    const char* name;
    engine::CollisionDetectionMode mode;
    bool sphere; // a small ball instead of a unit cube
    bool pushEveryStep;
};

class FastBody : public Motion, public ::testing::WithParamInterface<FastCase> {};

// At 50 units/s a body covers a whole unit per step, but the wall is only 0.2 thick. Checking for
// overlap just at the end of each step could miss it or find the centre already past its middle.
TEST_P(FastBody, ContinuousDetectionStopsAtAThinWall) {
    const FastCase& c = GetParam();
    Box("wall", Vector3(5, 0, 0), Vector3(0.2f, 5, 5));
    engine::GameObject* go = Object("fast", Vector3(0));
    if (c.sphere)
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    else
        go->AddComponent<engine::BoxCollider>();
    Rigidbody* rb = go->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetCollisionDetectionMode(c.mode);
    rb->SetVelocity(Vector3(50, 0, 0));
    for (int i = 0; i < 50; ++i) {
        // Restores the speed that the wall took away, so the body must be stopped anew each step
        // and not just on first impact.
        if (c.pushEveryStep) rb->SetVelocity(Vector3(50, 0, 0));
        Steps(1);
        ASSERT_LT(go->transform().position().x, 5) << "passed the wall at step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FastBody,
    ::testing::Values(FastCase{"CubeOnce", engine::CollisionDetectionMode::Continuous, false, false},
                      FastCase{"CubePushed", engine::CollisionDetectionMode::Continuous, false, true},
                      FastCase{"SmallBallOnce", engine::CollisionDetectionMode::Continuous, true, false},
                      FastCase{"SmallBallPushed", engine::CollisionDetectionMode::Continuous, true, true},
                      FastCase{"SpeculativeSmallBall", engine::CollisionDetectionMode::ContinuousSpeculative,
                               true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Motion, ContinuousBodyStillRunsAndLandsOnTheGround) {
    Ground();
    Cube cube = MakeCube("cube", Vector3(0, 0.5f, 0));
    cube.rb->SetCollisionDetectionMode(engine::CollisionDetectionMode::Continuous);
    for (int i = 0; i < 50; ++i) {
        Vector3 v = cube.rb->velocity();
        // Keeps y as simulated, except for the jump at step 10. The flight lasts 2 * 16 / 40 = 0.8
        // s, or 40 steps, so the cube is back on the ground just as the loop ends.
        cube.rb->SetVelocity(Vector3(20, i == 10 ? 16 : v.y, 0));
        Steps(1);
    }
    EXPECT_NEAR(cube.position().x, 20, 0.3f);
    EXPECT_NEAR(cube.position().y, 0.5f, 0.01f) << "jumped, landed and stayed on the ground";
}

TEST_F(Motion, FrictionDecidesWhetherAJumperSticksToAWall) {
    // Pressed into a wall every step, as the player's run does.
    struct Case {
        float friction;
        bool slides;
    } cases[] = {{0, true}, {0.6f, false}};
    for (const Case& c : cases) {
        // Puts the two cases at z = 0 and 6, so that the first wall and cube, which stay in the
        // world, do not touch the second pair.
        float z = 10 * c.friction;
        Box("wall", Vector3(1, 5, z), Vector3(1, 10, 1));
        Cube cube = MakeCube("cube", Vector3(0, 5, z));
        cube.rb->SetFriction(c.friction);
        for (int i = 0; i < 25; ++i) {
            // Only x is overwritten. Resetting y as well would wipe out the fall that the test
            // measures.
            cube.rb->SetVelocity(Vector3(8, cube.rb->velocity().y, 0));
            Steps(1);
        }
        float fallen = 5 - cube.position().y;
        if (c.slides)
            EXPECT_GT(fallen, 0.5f * 40 * 0.25f - 0.1f) << "falls as if the wall were not there";
        else
            EXPECT_LT(fallen, 0.5f) << "held by friction";
    }
}

// ---- riding a moving parent ----

struct RideCase {
    const char* name;
    Vector3 platformVelocity;
    bool platformIsKinematicBody;
};

class Riding : public Motion, public ::testing::WithParamInterface<RideCase> {};

TEST_P(Riding, BodyKeepsItsPlaceOnAMovingParent) {
    const RideCase& c = GetParam();
    auto* platform = Box("platform", Vector3(0), Vector3(4, 0.5f, 2));
    if (c.platformIsKinematicBody) Body(*platform, true);
    // The platform's top is at 0.25 and the rider's half height is 0.5, so it starts exactly at
    // its resting height.
    Cube rider = MakeCube("rider", Vector3(1, 0.75f, 0));
    Steps(10);
    rider.box->transform().SetParent(&platform->transform());
    // Taken after the rider has settled and been attached, so the comparison at the end measures
    // only what the ride did to it.
    Vector3 local = rider.box->transform().localPosition();
    for (int i = 0; i < 100; ++i) {
        // Moved by code once a frame, as a platform routine does.
        platform->transform().Translate(c.platformVelocity * 0.02f);
        Steps(1);
    }
    // A hundred moves of 0.02 s are 2 s of travel, hence the velocity times 2.
    EXPECT_NEAR(platform->transform().position().x, c.platformVelocity.x * 2, 1e-3);
    Vector3 now = rider.box->transform().localPosition();
    EXPECT_NEAR(now.x, local.x, 0.01f);
    EXPECT_NEAR(now.y, local.y, 0.02f);
    EXPECT_NEAR(now.z, local.z, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Riding,
                         ::testing::Values(RideCase{"Sideways", {3, 0, 0}, false},
                                           RideCase{"SidewaysKinematic", {-5, 0, 0}, true},
                                           RideCase{"Up", {0, 2, 0}, true},
                                           RideCase{"Down", {0, -2, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A collider moved by code keeps the body it had until a parent changes; then it belongs to the body
// of its new tree, and leaving a body's tree makes it static again.
struct ReparentCase {
    const char* name;
    bool startsUnderBody;
    bool endsUnderBody;
};

class Reparenting : public Motion, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparenting, AMovedColliderBelongsToTheBodyOfItsNewParent) {
    const ReparentCase& c = GetParam();
    auto* carrier = Box("carrier", Vector3(0, 0, 0), Vector3(1));
    engine::Rigidbody* body = Body(*carrier, true);
    auto* block = Box("block", Vector3(5, 0, 0), Vector3(1), false,
                      c.startsUnderBody ? &carrier->transform() : nullptr);
    for (int i = 0; i < 5; ++i) {
        // Moved every step, so that the physics world sees its transform change before the new parent.
        block->transform().SetPosition(Vector3(5, 0.01f * static_cast<float>(i), 0));
        Steps(1);
    }
    block->transform().SetParent(c.endsUnderBody ? &carrier->transform() : nullptr);
    Steps(1);
    carrier->transform().SetPosition(Vector3(0, 3, 0));
    Steps(1);

    engine::RaycastHit hit;
    // The loop leaves the block at y = 0.01 * 4 = 0.04, and changing the parent keeps that world
    // position. If the carrier is the parent, its rise by 3 brings the block to 3.04; otherwise
    // the block stays.
    float expectedY = c.endsUnderBody ? 3.04f : 0.04f;
    // The carrier stands at x = 0, so this ray at x = 5 can only meet the block. It strikes the
    // top face, half a unit above the centre, and also tells which body owns the collider.
    ASSERT_TRUE(engine::Physics::Raycast(Vector3(5, 10, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider, block);
    EXPECT_EQ(hit.rigidbody, c.endsUnderBody ? body : nullptr);
    EXPECT_NEAR(hit.point.y, expectedY + 0.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reparenting,
                         ::testing::Values(ReparentCase{"JoinsABody", false, true},
                                           ReparentCase{"LeavesABody", true, false},
                                           ReparentCase{"StaysWithItsBody", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Motion, KinematicBodyStaysWhereCodePutsIt) {
    Cube cube = MakeCube("cube", Vector3(0, 5, 0));
    cube.rb->SetVelocity(Vector3(1, 1, 1));
    // Turning kinematic clears the velocity, so the speed set before is not kept for later; the
    // body starts from rest when it becomes dynamic again.
    cube.rb->SetKinematic(true);
    EXPECT_EQ(cube.rb->velocity(), Vector3(0));
    Steps(20);
    EXPECT_EQ(cube.position(), Vector3(0, 5, 0));
    cube.box->transform().SetPosition(Vector3(3, 3, 3));
    Steps(5);
    EXPECT_EQ(cube.position(), Vector3(3, 3, 3));
    cube.rb->SetKinematic(false);
    Steps(5);
    EXPECT_LT(cube.position().y, 3) << "falls again";
}

TEST_F(Motion, KinematicBodyPushesDynamicOnesAside) {
    Ground();
    Cube crate = MakeCube("crate", Vector3(0, 0.5f, 0));
    auto* pusher = Box("pusher", Vector3(-2, 0.5f, 0));
    Body(*pusher, true);
    for (int i = 0; i < 50; ++i) {
        pusher->transform().Translate(Vector3(0.05f, 0, 0));
        Steps(1);
    }
    // The pusher goes from -2 to 0.5 and would run over the crate at 0. Two unit cubes touch at a
    // distance of 1; 0.9 allows for a slight overlap while pushing.
    EXPECT_GT(crate.position().x, pusher->transform().position().x + 0.9f);
}

TEST_F(Motion, OwnPartsNeverTouchEachOther) {
    engine::GameObject* root = Object("root", Vector3(0, 5, 0));
    root->AddComponent<Rigidbody>();
    Listen(*Box("solid", Vector3(0, 5, 0), Vector3(1), false, &root->transform()));
    // Reaches up to y = 4.9 while the solid box begins at 4.5, so the two overlap from the start.
    // Nothing is heard because both belong to the root's body.
    Listen(*Box("sensor", Vector3(0, 4.5f, 0), Vector3(0.8f), true, &root->transform()));
    Steps(10);
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(root->transform().position().y, 5 - 0.5f * 40 * 0.04f, 1e-3) << "falls freely";
}

// ---- determinism ----

namespace {
// Builds the scene in a runtime of its own and derives each crate's place, turn and detection mode
// from its index alone, so two calls start from the same input.
std::vector<float> RunPile() {
    engine::Runtime rt;
    auto* ground = rt.CreateObject("ground")->AddComponent<engine::BoxCollider>();
    ground->SetSize(Vector3(20, 1, 4));
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
        auto* go = rt.CreateObject("crate");
        go->transform().SetPosition(Vector3(0.3f * (i % 3), 1 + 1.1f * i, 0.2f * (i % 2)));
        go->transform().SetEulerAngles(Vector3(0, 7.0f * i, 3.0f * i));
        go->AddComponent<engine::BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetCollisionDetectionMode(i % 2 ? engine::CollisionDetectionMode::Continuous
                                            : engine::CollisionDetectionMode::Discrete);
        bodies.push_back(rb);
    }
    rt.Run(150, 0.02f);
    std::vector<float> out;
    for (Rigidbody* rb : bodies) {
        Vector3 p = rb->transform().position();
        out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
}
} // namespace

TEST_F(PhysicsTest, SameSceneGivesBitForBitTheSameRun) {
    // RunPile creates its own runtime, so the fixture's is released first and replaced at the end.
    rt.reset();
    std::vector<float> first = RunPile();
    std::vector<float> second = RunPile();
    // Compares the floats without a tolerance, so even a difference in the last digit of one
    // coordinate fails.
    EXPECT_EQ(first, second);
    rt = std::make_unique<engine::Runtime>();
}
