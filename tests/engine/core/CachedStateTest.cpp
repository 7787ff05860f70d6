// What the engine remembers to save work each frame (component lookups, world placements, the list of
// objects with per-frame calls) must follow every change as if it were computed afresh.
#include "CoreFixture.h"

#include "engine/core/Transform.h"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

using namespace coretest;
using Strings = std::vector<std::string>;

namespace {

// Has no tie to Component, so a lookup by this type must find it through the object's real class.
class IPing {
  public:
    virtual ~IPing() = default;
    virtual int Ping() const = 0;
};

// The interface sits after Component in the layout, so its pointer differs from the component's.
class Pinger : public engine::Component, public IPing {
  public:
    int Ping() const override { return 7; }
};

// Overrides nothing, so it stands for a component that needs no place in the frame.
class Still : public engine::Behaviour {};

class LateOnly : public engine::Behaviour {
  public:
    void LateUpdate() override {}
};

// Declares no calls of its own, which shows that overrides from a base class count too.
class FromRecorder : public Recorder {};

// What the world placement is, computed from the local values up the parent chain.
engine::Matrix4 Expected(const engine::Transform& t) {
    // glm works on column vectors, so the rightmost factor acts first: scale, then turn, then
    // move. The parent's matrix goes on the left for the same reason.
    engine::Matrix4 local = glm::translate(engine::Matrix4(1), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) *
                            glm::scale(engine::Matrix4(1), t.localScale());
    return t.parent() ? Expected(*t.parent()) * local : local;
}
engine::Quaternion ExpectedRotation(const engine::Transform& t) {
    // Built from the rotations alone, because a scaled matrix would mix scale into the result.
    return t.parent() ? ExpectedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

} // namespace

TEST_F(CoreTest, ComponentLookupsFollowAddsAndDestroys) {
    engine::GameObject* go = rt->CreateObject("o");
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr); // a remembered miss
    auto* first = go->AddComponent<Recorder>();
    // The miss above was remembered, so adding a component has to drop that answer.
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{first}));
    auto* second = go->AddComponent<Recorder>();
    // With two of a kind the one added first wins, and the list keeps the order in which they were
    // added.
    EXPECT_EQ(go->GetComponent<Recorder>(), first);
    EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{first, second}));

    rt->Destroy(first);
    // The lookups are checked after a full frame, by which time the destroy must have taken
    // effect.
    Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), second);
    EXPECT_EQ(go->GetComponents<Recorder>(), (std::vector<Recorder*>{second}));
    rt->Destroy(second);
    Frame();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(go->GetComponents<Recorder>().empty());
}

TEST_F(CoreTest, InterfaceLookupGivesTheInterfacePointer) {
    engine::GameObject* go = rt->CreateObject("o");
    EXPECT_EQ(go->GetComponent<IPing>(), nullptr);
    auto* pinger = go->AddComponent<Pinger>();
    for (int i = 0; i < 2; ++i) { // the second answer comes from what was remembered
        IPing* ping = go->GetComponent<IPing>();
        // The cast moves the pointer to the IPing part of the object. A remembered Component
        // address handed back unchanged would fail here.
        ASSERT_EQ(ping, static_cast<IPing*>(pinger));
        EXPECT_EQ(ping->Ping(), 7);
    }
}

TEST_F(CoreTest, FramePhasesOfATypeAreTheCallsItOverrides) {
    using engine::Component;
    struct Case {
        const char* type;
        unsigned char phases;
        unsigned char expected;
    };
    // The phases come from the type alone, with no object made. They are bits in one byte, and 0
    // means the type asks for no call in the frame.
    const Case cases[] = {
        {"no override", Component::FramePhasesOf<Still>(), 0},
        {"late update only", Component::FramePhasesOf<LateOnly>(), engine::kLateUpdatePhase},
        {"all three", Component::FramePhasesOf<Recorder>(), engine::kAllPhases},
        {"inherited overrides", Component::FramePhasesOf<FromRecorder>(), engine::kAllPhases},
        {"the transform", Component::FramePhasesOf<engine::Transform>(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.phases, c.expected) << c.type;
}

// An object without per-frame calls that later gets some is called in its creation order, not last.
TEST_F(CoreTest, ObjectGainingPerFrameCallsKeepsItsPlaceInTheFrame) {
    Make("a");
    engine::GameObject* b = rt->CreateObject("b");
    b->AddComponent<Still>();
    Make("c");
    // Runs a frame while b has nothing to call, so that b really joins late when its Recorder is
    // added.
    Frame();
    b->AddComponent<Recorder>();
    Frame();
    // The journal still holds the calls of earlier frames. Emptied here, it shows exactly one
    // frame, with one entry for each object and call.
    journal.clear();
    Frame();
    EXPECT_EQ(Only("Update"), (Strings{"a:Update", "b:Update", "c:Update"}));
    EXPECT_EQ(Only("LateUpdate"), (Strings{"a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));

    // Destroyed objects leave the list; the rest keep their order.
    rt->Destroy(&Make("d")->gameObject());
    // Two objects go at once, d from the end of the order and b from the middle, so a and c must
    // close up without changing places.
    rt->Destroy(b);
    Frame();
    journal.clear();
    Frame();
    EXPECT_EQ(Only("Update"), (Strings{"a:Update", "c:Update"}));
}

TEST_F(CoreTest, WorldPlacementFollowsEveryChangeUpTheChain) {
    using engine::Vector3;
    // Three objects in a chain, with the leaf two levels down, so a change at the top has to pass
    // through mid to reach it. The fourth stands apart until mid moves under it.
    engine::Transform& top = rt->CreateObject("top")->transform();
    engine::Transform& mid = rt->CreateObject("mid", &top)->transform();
    engine::Transform& leaf = rt->CreateObject("leaf", &mid)->transform();
    engine::Transform& other = rt->CreateObject("other")->transform();
    leaf.SetLocalPosition({1, 2, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in this order and build on each other, so moving or removing one changes what
    // the later ones start from.
    const Step steps[] = {
        {"nothing moved", [] {}},
        {"top moves",
         [&] {
             // The leaf at (1, 2, 0), under parents that are neither turned nor scaled yet, now
             // stands at (6, 2, 1).
             top.SetLocalPosition({5, 0, 1});
         }},
        {"mid turns",
         [&] {
             mid.SetLocalEulerAngles({0, 0, 90});
         }},
        {"top grows",
         [&] {
             top.SetLocalScale({2, 2, 2});
         }},
        {"leaf moves",
         [&] {
             leaf.SetLocalPosition({-1, 0, 3});
         }},
        {"mid changes parent", [&] { mid.SetParent(&other, false); }},
        {"the new parent moves",
         [&] {
             other.SetPosition({0, -4, 0});
         }},
        {"the old parent moves",
         [&] {
             // Top is no longer above the leaf, so this must leave the leaf where it is.
             top.SetLocalPosition({100, 0, 0});
         }},
        {"leaf leaves the tree, keeping its place", [&] { leaf.SetParent(nullptr); }},
    };
    for (const Step& s : steps) {
        leaf.position(); // remember the placement before the change
        leaf.rotation();
        s.change();
        // Worked out after the change from local values and parents alone, so a stale remembered
        // placement cannot slip into the expected result.
        engine::Matrix4 m = Expected(leaf);
        // Compared exactly, without a tolerance: the same factors multiplied in another order
        // could differ in the last bits and fail.
        EXPECT_EQ(leaf.localToWorldMatrix(), m) << s.what;
        // glm stores matrices by column, so m[3] is the translation.
        EXPECT_EQ(leaf.position(), Vector3(m[3])) << s.what;
        EXPECT_EQ(leaf.rotation(), ExpectedRotation(leaf)) << s.what;
    }
}
