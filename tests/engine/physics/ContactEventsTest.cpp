/*
 * Checks which contact events reach the two sides of a pair, how often and in what order. One
 * parameterised suite combines static, kinematic and dynamic owners with trigger flags, layers and
 * ignored pairs; another set moves, disables or destroys a body inside a trigger zone. Listeners
 * write "receiver:event:other" into the shared list heard, and the tests compare that list as a
 * whole, so a repeated, late or misplaced event fails too. Tests interested in a later phase clear
 * heard first. The last two look at landing and resting contacts, including points and normals.
 */
#include "PhysicsFixture.h"

#include <functional>

using namespace phystest;
using Strings = std::vector<std::string>;

namespace {

// Static is a collider with no body. With ChildOfDynamic the body sits on a parent object, so the
// collider's object and the body's object are different receivers.
enum class Owner { Static, Kinematic, Dynamic, ChildOfDynamic };
enum class Expect { Nothing, Trigger, Collision };

struct Side {
    Owner owner;
    bool trigger;
    const char* layer = "Default";
};

struct PairCase {
    const char* name;
    Side a, b;
    Expect expect;
    bool ignored = false;
};

} // namespace

class ContactPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
  protected:
    // The collider of one side; bodies carry no gravity so that only code moves them.
    engine::BoxCollider* Make(const Side& side, const std::string& name, const Vector3& at) {
        engine::BoxCollider* box = nullptr;
        if (side.owner == Owner::ChildOfDynamic) {
            engine::GameObject* root = Object(name + "Root", at);
            // The root gets a Listener of its own because a collision is also reported to the
            // object that holds the body; it shows up in heard as "bRoot".
            Body(*root->AddComponent<Listener>(), false);
            box = Box(name, at, Vector3(1), side.trigger, &root->transform());
        } else {
            box = Box(name, at, Vector3(1), side.trigger);
            if (side.owner != Owner::Static) Body(*box, side.owner == Owner::Kinematic);
        }
        box->gameObject().layer = Layer(side.layer);
        Listen(*box);
        return box;
    }
};

TEST_P(ContactPairs, DeliverTheRightKindOfEventToBothSides) {
    const PairCase& c = GetParam();
    engine::BoxCollider* a = Make(c.a, "a", Vector3(0));
    engine::BoxCollider* b = Make(c.b, "b", Vector3(5, 0, 0));
    if (c.ignored) engine::Physics::IgnoreCollision(*a, *b);
    // Five units apart nothing may be heard. This step also shows the world both colliders while
    // they are separate, so the contact can only come from the move below.
    Steps(1);
    ASSERT_TRUE(heard.empty());

    // Moved by code into an overlap of half a unit.
    engine::Transform& mover = c.b.owner == Owner::ChildOfDynamic ? *b->transform().parent() : b->transform();
    // For a child collider the parent is moved instead. Both were created at the same point, so
    // the child lands at x = 0.5 as well.
    mover.SetPosition(Vector3(0.5f, 0, 0));
    Steps(1);

    // The order counts: a is created first and is expected to hear first, whichever side moved.
    Strings expected;
    if (c.expect == Expect::Trigger) expected = {"a:TriggerEnter:b", "b:TriggerEnter:a"};
    if (c.expect == Expect::Collision) expected = {"a:CollisionEnter:b", "b:CollisionEnter:a"};
    // Only collisions reach the body's object in addition to the collider's. A child trigger
    // expects just the two entries, although the root has a Listener there too.
    if (c.expect == Expect::Collision && c.b.owner == Owner::ChildOfDynamic)
        expected = {"a:CollisionEnter:b", "b:CollisionEnter:a", "bRoot:CollisionEnter:a"};
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContactPairs,
    ::testing::Values(
        PairCase{
            "StaticTriggerKinematicBody", {Owner::Static, true}, {Owner::Kinematic, false}, Expect::Trigger},
        PairCase{"StaticTriggerDynamicBody", {Owner::Static, true}, {Owner::Dynamic, false}, Expect::Trigger},
        PairCase{"StaticStatic", {Owner::Static, false}, {Owner::Static, false}, Expect::Nothing},
        PairCase{"StaticTriggerStaticSolid", {Owner::Static, true}, {Owner::Static, false}, Expect::Nothing},
        PairCase{"StaticTriggerStaticTrigger", {Owner::Static, true}, {Owner::Static, true}, Expect::Nothing},
        PairCase{"TriggerTriggerWithBody", {Owner::Static, true}, {Owner::Kinematic, true}, Expect::Trigger},
        PairCase{"ChildTriggerOfBodyStaticSolid",
                 {Owner::Static, false},
                 {Owner::ChildOfDynamic, true},
                 Expect::Trigger},
        PairCase{"ChildColliderOfBodyStaticSolid",
                 {Owner::Static, false},
                 {Owner::ChildOfDynamic, false},
                 Expect::Collision},
        PairCase{"DynamicStatic", {Owner::Static, false}, {Owner::Dynamic, false}, Expect::Collision},
        PairCase{"KinematicStatic", {Owner::Static, false}, {Owner::Kinematic, false}, Expect::Collision},
        PairCase{
            "KinematicKinematic", {Owner::Kinematic, false}, {Owner::Kinematic, false}, Expect::Collision},
        PairCase{"DynamicDynamic", {Owner::Dynamic, false}, {Owner::Dynamic, false}, Expect::Collision},
        PairCase{"LayerPairSwitchedOffTrigger",
                 {Owner::Static, true, "Enemy"},
                 {Owner::Kinematic, false, "Player"},
                 Expect::Nothing},
        PairCase{"LayerPairSwitchedOffCollision",
                 {Owner::Static, false, "Player"},
                 {Owner::Dynamic, false, "Enemy"},
                 Expect::Nothing},
        PairCase{"LayersThatCollide",
                 {Owner::Static, true, "Enemy"},
                 {Owner::Kinematic, false, "Ground"},
                 Expect::Trigger},
        PairCase{"IgnoredTrigger", {Owner::Static, true}, {Owner::Kinematic, false}, Expect::Nothing, true},
        PairCase{"IgnoredCollision", {Owner::Static, false}, {Owner::Dynamic, false}, Expect::Nothing, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- enter and exit exactly once per overlap ----

class TriggerOverlap : public PhysicsTest {
  protected:
    // The zone spans x = -1 to 1 and the mover's near face starts at -2.5, so a test begins with
    // no contact and has to move the mover in.
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = Box("zone", Vector3(0), Vector3(2), true);
        Listen(*zone);
        mover = Box("mover", Vector3(-3, 0, 0));
        Body(*mover, true);
        Listen(*mover);
    }
    engine::BoxCollider* zone = nullptr;
    engine::BoxCollider* mover = nullptr;
};

TEST_F(TriggerOverlap, PassingThroughEntersOnceAndExitsOnce) {
    // Kinematic, moved by code a little each step, right through the zone.
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.1 take the mover from x = -3 to 3. It overlaps the zone while its
        // centre is between about -1.5 and 1.5, some 30 steps, and all of them together may yield
        // one enter and one exit.
        mover->transform().Translate(Vector3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(heard, (Strings{"zone:TriggerEnter:mover", "mover:TriggerEnter:zone", "zone:TriggerExit:mover",
                              "mover:TriggerExit:zone"}));
}

struct Leaving {
    const char* name;
    std::function<void(engine::BoxCollider& mover)> leave;
    // False for the ways that take the collider out of the world instead of moving it:
    // deactivating, disabling and destroying end the pair without an exit event.
    bool exits;
};

class TriggerLeaving : public TriggerOverlap, public ::testing::WithParamInterface<Leaving> {};

TEST_P(TriggerLeaving, ExitsOnlyWhenMovedAway) {
    mover->transform().SetPosition(Vector3(0.5f, 0, 0));
    Steps(3);
    ASSERT_EQ(heard, (Strings{"zone:TriggerEnter:mover", "mover:TriggerEnter:zone"}));
    heard.clear();

    GetParam().leave(*mover);
    Steps(1);
    Strings exits = {"zone:TriggerExit:mover", "mover:TriggerExit:zone"};
    EXPECT_EQ(heard, GetParam().exits ? exits : Strings{});
    // The list is not cleared before these steps, so the second comparison catches a repeated exit
    // as well as a late one in the silent cases.
    Steps(3);
    EXPECT_EQ(heard, GetParam().exits ? exits : Strings{}) << "nothing more while apart";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaving,
    ::testing::Values(
        Leaving{"ParkedAlongDepth",
                [](engine::BoxCollider& m) { m.transform().Translate(Vector3(0, 0, 100)); }, true},
        Leaving{"MovedSideways", [](engine::BoxCollider& m) { m.transform().SetPosition(Vector3(9, 0, 0)); },
                true},
        Leaving{"ParentMoved",
                [](engine::BoxCollider& m) {
                    auto* holder = engine::Runtime::Current().CreateObject("holder");
                    m.transform().SetParent(&holder->transform());
                    // Only the parent's position is set here, so the mover's world position has to
                    // be seen to change without a call on its own transform.
                    holder->transform().SetPosition(Vector3(0, 0, -100));
                },
                true},
        Leaving{"Deactivated", [](engine::BoxCollider& m) { m.gameObject().SetActive(false); }, false},
        Leaving{"ColliderDisabled", [](engine::BoxCollider& m) { m.SetEnabled(false); }, false},
        Leaving{"Destroyed", [](engine::BoxCollider& m) { engine::Destroy(&m.gameObject()); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerOverlap, ReactivatedInsideEntersAgain) {
    mover->transform().SetPosition(Vector3(0.5f, 0, 0));
    Steps(2);
    // No exit is sent for this, yet the pair has to be dropped. If it were still remembered, the
    // overlap after reactivation would not count as new and no enter would follow.
    mover->gameObject().SetActive(false);
    Steps(2);
    heard.clear();
    mover->gameObject().SetActive(true);
    Steps(2);
    EXPECT_EQ(heard, (Strings{"zone:TriggerEnter:mover", "mover:TriggerEnter:zone"}));
}

TEST_F(TriggerOverlap, ParkedAndDestroyedInTheSameFrameExitsOnce) {
    // What the game does to take an object out of play: park it far along depth, destroy it later.
    mover->transform().SetPosition(Vector3(0.5f, 0, 0));
    Steps(2);
    heard.clear();
    mover->transform().Translate(Vector3(0, 0, 100));
    // The delay of 0.05 s is longer than two steps of 0.02 s, so the mover is seen far away before
    // it is destroyed. The exit comes from the move, and the destruction adds nothing.
    engine::Destroy(&mover->gameObject(), 0.05f);
    Steps(5);
    EXPECT_EQ(heard, (Strings{"zone:TriggerExit:mover", "mover:TriggerExit:zone"}));
}

TEST_F(TriggerOverlap, BecomingATriggerPairEndsTheCollisionPair) {
    zone->SetTrigger(false);
    mover->transform().SetPosition(Vector3(0.5f, 0, 0));
    Steps(2);
    heard.clear();
    // The colliders stay where they are and only the kind of contact changes, which counts as one
    // pair ending and another beginning, with the exits first.
    zone->SetTrigger(true);
    Steps(1);
    EXPECT_EQ(heard, (Strings{"zone:CollisionExit:mover", "mover:CollisionExit:zone",
                              "zone:TriggerEnter:mover", "mover:TriggerEnter:zone"}));
}

TEST_F(TriggerOverlap, DisabledBehavioursHearContactsToo) {
    // Only the behaviour is switched off; its object and collider stay active, so the pair forms
    // and both sides are told.
    zone->GetComponent<Listener>()->SetEnabled(false);
    mover->transform().SetPosition(Vector3(0.5f, 0, 0));
    Steps(1);
    EXPECT_EQ(heard, (Strings{"zone:TriggerEnter:mover", "mover:TriggerEnter:zone"}));
}

TEST_F(TriggerOverlap, DeactivatingFromACallbackStopsTheOtherSidesCall) {
    struct Deactivator : engine::Behaviour {
        engine::GameObject* victim = nullptr;
        // Runs while the zone's side is being told, before the mover's turn. The receiver's state
        // therefore has to be checked at each call and not once for the whole event. No exit
        // follows either, since deactivating is silent.
        void OnTriggerEnter(engine::Collider&) override { victim->SetActive(false); }
    };
    zone->gameObject().AddComponent<Deactivator>()->victim = &mover->gameObject();
    mover->transform().SetPosition(Vector3(0.5f, 0, 0));
    Steps(3);
    EXPECT_EQ(heard, (Strings{"zone:TriggerEnter:mover"}));
}

// ---- collision details ----

TEST_F(PhysicsTest, LandingReportsContactsWithNormalsTowardsEachReceiver) {
    auto* ground = Box("ground", Vector3(0), Vector3(10, 1, 10));
    auto* crate = Box("crate", Vector3(0, 3, 0));
    Body(*crate, false, true);
    Listener* groundEars = Listen(*ground);
    Listener* crateEars = Listen(*crate);
    // The crate falls from y = 3 to 1, where its half height meets the ground's top at 0.5. That
    // takes about 0.32 s of these 1.2 s, so most of the steps are spent resting, which must not
    // add records.
    Steps(60);

    ASSERT_EQ(crateEars->collisions.size(), 1u);
    ASSERT_EQ(groundEars->collisions.size(), 1u);
    const engine::Collision& onCrate = crateEars->collisions[0];
    EXPECT_EQ(onCrate.collider.get(), ground);
    EXPECT_EQ(onCrate.gameObject.get(), &ground->gameObject());
    EXPECT_FALSE(onCrate.rigidbody) << "the ground is static";
    ASSERT_GT(onCrate.contactCount(), 0);
    for (const auto& p : onCrate.contacts) {
        // The same contact is described once per receiver with the normal turned towards it: up
        // for the crate, down for the ground.
        EXPECT_NEAR(p.normal.y, 1, 1e-3);
        EXPECT_NEAR(p.point.y, 0.5f, 0.05f) << "on the ground's top";
    }
    const engine::Collision& onGround = groundEars->collisions[0];
    EXPECT_EQ(onGround.rigidbody.get(), crate->GetComponent<engine::Rigidbody>());
    for (const auto& p : onGround.contacts)
        EXPECT_NEAR(p.normal.y, -1, 1e-3);
    EXPECT_EQ(heard, (Strings{"ground:CollisionEnter:crate", "crate:CollisionEnter:ground"}));
}

TEST_F(PhysicsTest, PairsOnlyTouchingAtTheirFacesStayTouching) {
    // A resting crate must not flicker in and out of its contact with the ground.
    auto* ground = Box("ground", Vector3(0), Vector3(10, 1, 10));
    // The bottom face starts exactly at the ground's top, 1 - 0.5 = 0.5, so the overlap is zero
    // and a tiny error either way could break or renew the contact.
    auto* crate = Box("crate", Vector3(0, 1, 0));
    Body(*crate, false, true);
    Listen(*ground);
    Steps(250);
    EXPECT_EQ(heard, (Strings{"ground:CollisionEnter:crate"}));
}
