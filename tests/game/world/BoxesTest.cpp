/*
 * Checks three kinds of box: Box3D, whose sideways travel resizes linked targets; BoxYellow, which
 * BoxThrow drops at intervals; and Box, which goes back to its saved place. LinkedBox, Restart and
 * Camera build the worlds, and the tests then move a box by hand, by key input or by physics. Time
 * advances only when a test runs frames, so settings are made before the frames that use them.
 * Tests that loop over cases call Restart in each one, and pointers into the previous world must
 * not be used after it.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/core/Camera.h"
#include "engine/physics/ConstantForce.h"
#include "game/world/Box.h"
#include "game/world/Box3D.h"
#include "game/world/BoxThrow.h"
#include "game/world/BoxYellow.h"

using namespace playertest;
using engine::Vector3;

namespace {

class BoxesTest : public NorixFixture {
  protected:
    // A pushable box on the ground at x = 0 linked to one target of start scale (3, 1, 1).
    Game::Box3D* LinkedBox(Game::TargetScale scale, Constants::Directions growDirection) {
        Block(-30, 30, 0);
        target = Instance("world/GroundCore", {0, 6, 0});
        target->transform().SetLocalScale({3, 1, 1});
        engine::GameObject* go = Instance("world/Box3D", {0, 0.7f, 0});
        auto* box = go->GetComponent<Game::Box3D>();
        Game::TargetObjects t;
        t.target = target;
        t.minScale = 0;
        t.maxScale = 6;
        t.scaleSpeed = 0; // counts as 1
        t.targetScale = scale;
        t.scaleUpDirection = growDirection;
        // The target list is in place before the first frame runs, so the box already has it when
        // it starts.
        box->targetObjects = {t};
        Frames(1);
        return box;
    }
    // A fresh world for the next case.
    void Restart() {
        // The old world is destroyed before the new one is built. Assigning the new Runtime
        // directly would construct it while the old one still existed. The input source is renewed
        // too, and has to be handed to the new world's input system.
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        input = std::make_shared<engine::ScriptedInputSource>();
        rt->GetSystem<engine::InputSystem>().SetSource(input);
    }
    Vector3 ScaleOfTarget() const { return target->transform().localScale(); }
    void Camera(const Vector3& at) {
        engine::GameObject* go = rt->CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform().SetPosition(at);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = 8;
    }

    // Points into the current world and is set by LinkedBox. After Restart it dangles until
    // LinkedBox runs again.
    engine::GameObject* target = nullptr;
};

// One push and the target scale it must lead to, starting from (3, 1, 1).
struct PushCase {
    float push; // box travel along x
    Game::TargetScale scale;
    Constants::Directions growDirection;
    Vector3 expected;
    bool colliderOn;
};

} // namespace

TEST_F(BoxesTest, APushedBoxResizesItsTargetWithinItsLimits) {
    using Constants::Directions;
    using Game::TargetScale;
    // One unit of travel is one unit of scale. Growing to the left, a push of -2 gives 3 + 2 = 5,
    // a push of 4 gives -1, held at the minimum 0 where the collider goes off, and -5 gives 8,
    // held at 6. HEIGHT changes y alone, and BOTH adds the same amount to x and y.
    const PushCase cases[] = {
        {-2, TargetScale::WIDTH, Directions::LEFT, {5, 1, 1}, true},
        {4, TargetScale::WIDTH, Directions::LEFT, {0, 1, 1}, false},
        {-5, TargetScale::WIDTH, Directions::LEFT, {6, 1, 1}, true}, // clamped at the top
        {2, TargetScale::HEIGHT, Directions::RIGHT, {3, 3, 1}, true},
        {1, TargetScale::BOTH, Directions::RIGHT, {4, 2, 1}, true},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.push);
        Restart();
        Game::Box3D* box = LinkedBox(c.scale, c.growDirection);
        // The box is moved by hand and the update called directly, with no frame in between, so
        // physics cannot alter the travel and the scales can be compared exactly.
        box->transform().Translate({c.push, 0, 0});
        box->SetTargetObjects();
        EXPECT_EQ(ScaleOfTarget(), c.expected);
        EXPECT_EQ(target->GetComponent<engine::BoxCollider>()->enabled(), c.colliderOn);
    }
}

TEST_F(BoxesTest, TheTargetsFollowTheBoxOnlyWhileNorixPushesIt) {
    Game::Box3D* box = LinkedBox(Game::TargetScale::WIDTH, Constants::Directions::LEFT);
    // Moved by something else: nothing changes.
    box->transform().SetPosition({-1, 0.7f, 0});
    Frames(10);
    EXPECT_EQ(ScaleOfTarget(), Vector3(3, 1, 1));

    // Norix pushes it to the left: the target grows as it goes, at once matching the earlier move.
    Game::Norix* norix = SpawnNorix({2, 0.5f, 0});
    Send({engine::InputEvent::KeyDown(engine::Key::Left)});
    // Stops as soon as the box has passed -2.5 or after 180 frames, which is why the position is
    // asserted afterwards. At -2.5 the width is about 5.5, still below the limit of 6 that would
    // hide further growth.
    FramesUntil([&] { return box->transform().position().x < -2.5f; }, 180);
    ASSERT_LT(box->transform().position().x, -2.5f);
    float travelled = -box->transform().position().x;
    // Travel counts from the box's start at x = 0, not from where the push began, so the unit
    // moved by hand earlier is included.
    EXPECT_NEAR(ScaleOfTarget().x, 3 + travelled, 0.3f);
    // He walks away: the box stays and so does the target.
    Send({engine::InputEvent::KeyUp(engine::Key::Left), engine::InputEvent::KeyDown(engine::Key::Right)});
    Frames(30);
    Vector3 left = ScaleOfTarget();
    // The box is moved once more without a push. The target must keep the width it had when Norix
    // left.
    box->transform().Translate({-1, 0, 0});
    Frames(10);
    EXPECT_EQ(ScaleOfTarget(), left);
    (void)norix;
}

TEST_F(BoxesTest, AThrownBoxGrowsThenFallsAndBurstsOnTheGroundWithItsEffect) {
    Camera({0, 2, -10});
    Block(-10, 10, 0);
    engine::GameObject* go = Instance("world/BoxThrow", {0, 6, 0});
    auto* thrower = go->GetComponent<Game::BoxThrow>();
    // One box every 3 s, with a force of 120 that the thrower turns into a downward vector.
    thrower->SetBoxThrow(3, 120);
    Frames(1);
    EXPECT_EQ(thrower->force, Vector3(0, -120, 0));
    // Looks the boxes up anew on each call. A burst box is gone from the list, and the box pointer
    // taken below must not be used after that.
    auto boxes = [&] { return go->GetComponentsInChildren<Game::BoxYellow>(); };
    ASSERT_EQ(boxes().size(), 1u);
    Game::BoxYellow* box = boxes().front();
    // Growing in place for half a second, no push yet.
    Frames(14);
    // 15 frames have run, 0.25 s of the 0.5 s growth, hence half size.
    EXPECT_NEAR(box->transform().localScale().x, 0.5f, 0.05f);
    EXPECT_EQ(box->transform().position(), Vector3(0, 6, 0));
    // Brings the total to 35 frames, about 0.58 s, so growth is over and the push has been
    // switched on.
    Frames(20);
    EXPECT_EQ(box->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(box->cForce->force, Vector3(0, -120, 0));
    FramesUntil([&] { return boxes().empty(); }, 120);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(CountNamed("BoxYellowDestroy"), 1);
    for (auto& o : rt->objects())
        if (o->name == "BoxYellowDestroy")
            EXPECT_NEAR(o->transform().position().y, 0, 1e-3f); // the impact point
    // The next comes when the interval is up.
    Frames(150);
    // The 35 frames before the fall and the 150 after the burst make 185, past the 180 frames of
    // the interval however short the fall was.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(BoxesTest, AThrownBoxKillsNorixAndOffScreenItBurstsUnseen) {
    struct Case {
        Vector3 camera;
        int effects;
    };
    // The first camera looks at the place of impact, the second is 200 units to the side. Norix
    // dies in both cases and only the burst effect differs.
    for (const Case& c : {Case{{0, 2, -10}, 1}, Case{{200, 2, -10}, 0}}) {
        SCOPED_TRACE(c.effects);
        Restart();
        Camera(c.camera);
        Block(-10, 10, 0);
        AddPanels();
        Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
        // A box passing his foot sensor alone would not burst; from above it meets his body first.
        Instance("world/BoxThrow", {0, 6, 0})->GetComponent<Game::BoxThrow>()->SetBoxThrow(5, 120);
        FramesUntil([&] { return norix->IsDeath; }, 120);
        EXPECT_TRUE(norix->IsDeath);
        EXPECT_EQ(CountNamed("BoxYellowDestroy"), c.effects);
    }
}

TEST_F(BoxesTest, AContinuePutsAPushedBoxBackAtRest) {
    Block(-10, 10, 0);
    engine::GameObject* go = Instance("world/Box", {0, 0.7f, 0});
    auto* box = go->GetComponent<Game::Box>();
    Frames(10);
    // Saved after ten frames on the ground, so the stored position is one the box can rest in.
    box->SaveGameObjectValues();
    Vector3 saved = go->transform().position();
    auto* rb = go->GetComponent<engine::Rigidbody>();
    rb->SetVelocity({6, 0, 0});
    Frames(20);
    // Makes sure the box really slid away, as the checks on its return would otherwise prove
    // nothing.
    ASSERT_GT(go->transform().position().x, saved.x + 1);
    box->LoadObject();
    EXPECT_EQ(go->transform().position(), saved);
    Frames(10);
    // The position alone was right straight after loading. Ten more frames show that the speed of
    // 6 was cleared as well, since any left over would carry the box off again.
    EXPECT_NEAR(go->transform().position().x, saved.x, 1e-3f);
}

TEST_F(BoxesTest, ABoxThatMeetsNothingIsGoneAfterItsFlightLimit) {
    engine::GameObject* go = Instance("world/BoxThrow", {0, 6, 0});
    // The 60 s interval keeps a second box out of the count. There is no ground to hit and no
    // camera to see the box.
    go->GetComponent<Game::BoxThrow>()->SetBoxThrow(60, 120);
    auto boxes = [&] { return go->GetComponentsInChildren<Game::BoxYellow>().size(); };
    Frames(1);
    ASSERT_EQ(boxes(), 1u);
    // Stops 0.2 s short of the end of growth plus flight, where the box must still exist. The 30
    // frames that follow go about 0.3 s past the limit.
    Frames(static_cast<int>((Game::BoxYellow::GROW_TIME + Game::BoxYellow::FLIGHT_LIMIT - 0.2f) * 60));
    EXPECT_EQ(boxes(), 1u);
    Frames(30);
    EXPECT_EQ(boxes(), 0u);
    EXPECT_EQ(CountNamed("BoxYellowDestroy"), 0); // unseen: no burst
}
