/*
 * Runs ground switches, a camera volume, an activator and a gear for simulated frames and checks
 * what each has done. The switch tests aim at a parent object whose child holds a recording
 * component, so the recorded commands show both that the target was found and what it was told.
 * Objects are moved by hand or by physics, and frames are run so that contacts are noticed before
 * the results are read. A frame counts as a sixtieth of a second, which links the delays in
 * seconds to the frame counts used here.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/ISwitch.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/world/Activator.h"
#include "game/world/Gear.h"
#include "game/world/GroundSwitch.h"
#include "game/world/SwitchTrigger.h"

using namespace playertest;
using Game::SwitchType;

namespace {

// A switch target: records every command it is given.
class SwitchRecorder : public engine::Behaviour, public Game::ISwitch {
  public:
    std::vector<std::pair<bool, int>> calls;
    void SwitchOnOff(bool isOn, int switchIndex) override { calls.emplace_back(isOn, switchIndex); }
    bool IsOn() const { return !calls.empty() && calls.back().first; }
};

class SwitchesTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and outlives a single test, so the type is registered only the
        // first time.
        if (!registry.Has("SwitchRecorder")) registry.Register<SwitchRecorder>("SwitchRecorder");
        engine::AudioSystem::Get().UseSilent();
        Tarn::DefaultDataControl::Instance()->SetSoundOnOff(true);
        // Its switchable part sits on a child, as a watcher's view cone does.
        engine::GameObject* target = rt->CreateObject("Target");
        recorder = rt->CreateObject("Cone", &target->transform())->AddComponent<SwitchRecorder>();
        targetObject = target;
    }

    Game::GroundSwitch* FloorSwitch(SwitchType type, float x) {
        engine::GameObject* go = Instance("world/GroundSwitch", {x, 0, 0});
        auto* s = go->GetComponent<Game::GroundSwitch>();
        s->switchType = type;
        s->switchIndex = 3;
        // The parent is given, not the recorder's own object, so the switch has to look among the
        // children.
        s->targetSwitches = {targetObject};
        s->SetSwitches();
        return s;
    }
    // A loose box of the given size that can be dropped on a switch and lifted off again.
    engine::GameObject* Box(const engine::Vector3& at) {
        engine::GameObject* go = rt->CreateObject("Box");
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody>();
        go->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        return go;
    }
    // The box is made kinematic first so that gravity does not bring it back down; x is kept, and
    // a height of 10 takes it clear of the switch.
    static void Lift(engine::GameObject* box) {
        auto* body = box->GetComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        box->transform().SetPosition({box->transform().position().x, 10, 0});
    }
    // Gives the clip names of the whole play list, so a comparison also fails on a sound too many
    // or in the wrong order.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        for (auto& play : engine::AudioSystem::Get().recorder()->plays())
            clips.push_back(play.clip);
        return clips;
    }

    SwitchRecorder* recorder = nullptr;
    engine::GameObject* targetObject = nullptr;
};

struct FloorCase {
    const char* label;
    SwitchType type;
    bool glowsAtRest;
    bool staysOn;
    size_t bodiesCounted; // with both boxes on it
    std::vector<std::string> heard;
};
// GoogleTest finds this by argument lookup and prints the label where it would otherwise dump the
// bytes of the struct.
void PrintTo(const FloorCase& c, std::ostream* os) {
    *os << c.label;
}

class GroundSwitchKindTest : public SwitchesTest, public ::testing::WithParamInterface<FloorCase> {};

// Two boxes land on the switch one after the other, then are lifted off one after the other.
TEST_P(GroundSwitchKindTest, TwoBoxesPressAndReleaseByKind) {
    const FloorCase& c = GetParam();
    Block(-4, 4, 0);
    Game::GroundSwitch* floor = FloorSwitch(c.type, 0);
    Frames(1);
    EXPECT_EQ(floor->IsLightOn(), c.glowsAtRest);
    // With sides of 0.4 the two boxes span x -0.45 to -0.05 and 0.05 to 0.45, so they fit side by
    // side without touching.
    engine::GameObject* first = Box({-0.25f, 1.5f, 0});
    FramesUntil([&] { return recorder->IsOn(); }, 120);
    ASSERT_TRUE(recorder->IsOn());
    EXPECT_EQ(recorder->calls.back().second, 3);
    EXPECT_TRUE(floor->IsLightOn());
    engine::GameObject* second = Box({0.25f, 1.5f, 0});
    Frames(60);
    ASSERT_EQ(floor->childObjects.size(), c.bodiesCounted);

    Lift(first);
    Frames(3);
    EXPECT_TRUE(recorder->IsOn());
    Lift(second);
    Frames(3);
    EXPECT_EQ(recorder->IsOn(), c.staysOn);
    // Two arrivals and two departures give ON_OFF just one press and one release sound, not one
    // for each box.
    EXPECT_EQ(Heard(), c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GroundSwitchKindTest,
    ::testing::Values(
        FloorCase{
            "OnOff", SwitchType::ON_OFF, false, false, 2, {"audio/switch_press", "audio/switch_release"}},
        // A spent single switch ignores whatever comes and goes: on for good, and no release sound.
        FloorCase{"Single", SwitchType::SINGLE, false, true, 1, {"audio/switch_press"}},
        FloorCase{"AlwaysOnGlowsRedAndIsSilent", SwitchType::ALWAYS_ON, true, false, 2, {}}));

TEST_F(SwitchesTest, NorixPressesThroughHisFootSensorNotHisBody) {
    Block(-4, 8, 0);
    Game::GroundSwitch* floor = FloorSwitch(SwitchType::ON_OFF, 3);
    // His body's own collider touching the switch does nothing.
    engine::GameObject* bodyAlone = rt->CreateObject("Body");
    // The body carries Norix's tag, so the test shows that the tag alone does not press the
    // switch.
    bodyAlone->tag = "Norix";
    bodyAlone->transform().SetPosition({3, 5, 0});
    auto* rb = bodyAlone->AddComponent<engine::Rigidbody>();
    rb->SetKinematic(true);
    bodyAlone->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    Frames(2);
    bodyAlone->transform().SetPosition({3, 0.3f, 0});
    Frames(3);
    EXPECT_TRUE(recorder->calls.empty());
    engine::Destroy(bodyAlone);

    Game::Norix* norix = SpawnNorix({0, 0.6f, 0});
    // Nothing stops him afterwards: he walks from x 0 over the switch at 3 and off its far side,
    // which gives both the press and the release.
    norix->movement->MoveRight();
    FramesUntil([&] { return recorder->IsOn(); }, 120);
    EXPECT_TRUE(recorder->IsOn());
    ASSERT_EQ(floor->childObjects.size(), 1u);
    EXPECT_EQ(floor->childObjects[0].get(), norix->GetComponent<engine::Rigidbody>());
    FramesUntil([&] { return !recorder->IsOn(); }, 120);
    EXPECT_FALSE(recorder->IsOn());
}

TEST_F(SwitchesTest, ACameraVolumeFollowsTheCameraWhateverElseIsInside) {
    engine::GameObject* go = Instance("world/SwitchTrigger", {0, 0, 0});
    auto* volume = go->GetComponent<Game::SwitchTrigger>();
    volume->switchType = SwitchType::CAMERA_VISIBLE;
    volume->targetSwitches = {targetObject};
    volume->SetSwitches();
    engine::GameObject* camera = rt->CreateObject("Camera");
    camera->tag = "MainCamera";
    // It starts far off at x 60; of the later stops, 15 is within the volume's reach and 25 is
    // beyond it, all at a depth of -10.
    camera->transform().SetPosition({60, 0, -10});
    camera->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    camera->AddComponent<engine::SphereCollider>()->SetTrigger(true);
    engine::GameObject* box = Box({0, 0, 0});
    box->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    Frames(2);
    // The box at depth 0 is outside the grown volume (depths -15 to -5).
    EXPECT_TRUE(recorder->calls.empty());
    camera->transform().SetPosition({15, 5, -10});
    Frames(2);
    EXPECT_TRUE(recorder->IsOn());
    camera->transform().SetPosition({25, 5, -10});
    Frames(2);
    EXPECT_FALSE(recorder->IsOn());
    // One command on entering and one on leaving; the frames spent inside add none.
    EXPECT_EQ(recorder->calls.size(), 2u);
}

TEST_F(SwitchesTest, AnAllActivatorFiresAfterTheLastDifferentObjectAndARestoreArmsItAgain) {
    engine::GameObject* go = Instance("world/Activator", {0, 0, 0});
    auto* activator = go->GetComponent<Game::Activator>();
    activator->activateCondition = Game::ActivateCondition::ALL;
    activator->delay = 0.5f;
    std::vector<engine::GameObject*> movers;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* m = Box({10.0f + 2 * i, 0, 0});
        m->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        movers.push_back(m);
        activator->triggerObjects.emplace_back(m);
    }
    engine::GameObject* door = rt->CreateObject("Door");
    door->SetActive(false);
    activator->targetObjects = {door};
    Frames(2);
    auto enter = [&](engine::GameObject* m) {
        m->transform().SetPosition({0, 0, 0});
        Frames(2);
    };
    auto leave = [&](engine::GameObject* m) {
        m->transform().SetPosition({-10, 0, 0});
        Frames(2);
    };
    // This makes three entries by two different objects: 0, 1 and 0 again. Under ALL the third
    // object is still wanted.
    enter(movers[0]);
    leave(movers[0]);
    enter(movers[1]);
    enter(movers[0]); // the same one again does not count twice
    // A second is twice the delay of 0.5, so a countdown started too early would have activated
    // the door by now.
    Frames(60);
    EXPECT_FALSE(door->activeSelf());
    enter(movers[2]);
    // enter() has already run 2 frames, so this makes 27 of the delay's 30; the 10 after it make
    // 37 and pass it.
    Frames(25);
    EXPECT_FALSE(door->activeSelf()); // still waiting its delay
    Frames(10);
    EXPECT_TRUE(door->activeSelf());
    EXPECT_TRUE(activator->isActivated);
    EXPECT_TRUE(activator->IsHiding());

    // Restoring undoes the firing: the door is inactive again and the record of who entered is
    // emptied, so all three objects are needed once more.
    activator->LoadObject();
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(activator->isActivated);
    EXPECT_TRUE(activator->triggeredObjects.empty());
}

TEST_F(SwitchesTest, AGearTravelsBetweenItsEndsAndPausesAtEach) {
    engine::GameObject* go = Instance("world/Gear", {0, 5, 0});
    auto* gear = go->GetComponent<Game::Gear>();
    gear->moveSpeed = 6;
    gear->waitTimeAtMoveEnd = 0.5f;
    auto x = [&] { return gear->body->transform().position().x; };
    // Ends at x 3 and -3; whichever it picks first, it reaches it and then the other.
    int frames = FramesUntil([&] { return std::abs(std::abs(x()) - 3) < 1e-5f; }, 120);
    ASSERT_LT(frames, 120);
    float firstEnd = x();
    int still = 0;
    // Counts frames until x changes, including the one in which it moves; 0.5 s is 30 frames, with
    // one to spare on either side. The limit of 120 ends the loop for a gear that does not leave.
    for (float at = x(); still < 120 && x() == at; ++still)
        Frames(1);
    EXPECT_GE(still, 29);
    EXPECT_LE(still, 31);
    // The sum is zero only at the opposite end: from 3 it waits for -3. The 6 units between them
    // take about 60 frames at speed 6, well within the limit.
    FramesUntil([&] { return std::abs(x() + firstEnd) < 1e-5f; }, 120);
    EXPECT_FLOAT_EQ(x(), -firstEnd);
}

} // namespace
