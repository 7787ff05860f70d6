// Animators driving a panel: bool show/hide, triggers, clip events, time modes and restarts.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITypes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using Json = nlohmann::json;

namespace {

// Receives clip events by operation name.
class EventLog : public Behaviour {
  public:
    // Arguments are folded into the text, so a single comparison of the vector checks names,
    // values and order together.
    std::vector<std::string> calls;
    static void Describe(TypeBuilder<EventLog>& b) {
        // These strings are what the controllers' events refer to, and Parse rejects an operation
        // that no registered type offers.
        b.Op("Blinked", &EventLog::Blinked).Op("Add", &EventLog::Add).Op("Say", &EventLog::Say);
    }
    void Blinked() { calls.push_back("Blinked"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
};

// Hidden until IsShow: slides the body in from x = -900 while fading it in; hiding slides it out and
// switches it off at the end.
Json PanelController(float blend = 0, const char* updateMode = "normal") {
    // The first number of a key is the time in seconds, the second the value, so x goes from -900
    // to 0 in half a second.
    Json slideIn = {{"path", "Body"}, {"property", "localPosition.x"}, {"keys", {{0, -900}, {0.5, 0}}}};
    Json fadeIn = {{"path", "Body"}, {"property", "alpha"}, {"keys", {{0, 0}, {0.5, 1}}}};
    // Needed for showing again after Gone, whose clip has switched the body off.
    Json on = {{"path", "Body"}, {"property", "active"}, {"keys", {{0, 1}}}};
    Json slideOut = {{"path", "Body"}, {"property", "localPosition.x"}, {"keys", {{0, 0}, {0.5, -900}}}};
    // The body stays active until 0.5, the moment slideOut ends, so the slide out is not cut
    // short.
    Json off = {{"path", "Body"}, {"property", "active"}, {"keys", {{0, 1}, {0.5, 0}}}};
    // Builds one transition on IsShow; the blend time is shared by all three.
    auto when = [&](const char* from, const char* to, bool show) {
        return Json{{"from", from},
                    {"to", to},
                    {"blend", blend},
                    {"conditions", {{{"parameter", "IsShow"}, {"equals", show}}}}};
    };
    // Hiding leads from Shown to Gone, not back to Hidden, because Hidden only holds a pose while
    // Gone plays the slide out. Showing again therefore needs its own transition from Gone.
    return {{"updateMode", updateMode},
            {"parameters", {{{"name", "IsShow"}, {"type", "bool"}}}},
            {"states",
             {{{"name", "Hidden"},
               {"curves", {{{"path", "Body"}, {"property", "localPosition.x"}, {"keys", {{0, -900}}}}}}},
              {{"name", "Shown"}, {"curves", {slideIn, fadeIn, on}}},
              {{"name", "Gone"}, {"curves", {slideOut, off}}}}},
            {"transitions",
             {when("Hidden", "Shown", true), when("Shown", "Gone", false), when("Gone", "Shown", true)}}};
}

// Idle, and a short blink on the trigger "Blink" that reports itself and returns at its end.
Json BlinkController() {
    // The scale curve names no path and so acts on the animator's own object. Leaving Blink has no
    // condition, only an exitTime of 1, which counts in clip lengths: here the end of the 0.2
    // second clip.
    return {{"parameters", {{{"name", "Blink"}, {"type", "trigger"}}}},
            {"states",
             {{{"name", "Idle"}},
              {{"name", "Blink"},
               {"curves", {{{"property", "localScale.y"}, {"keys", {{0, 1}, {0.1, 0.1}, {0.2, 1}}}}}},
               {"events", {{{"time", 0}, {"operation", "Blinked"}}}}}}},
            {"transitions",
             {{{"from", "any"}, {"to", "Blink"}, {"conditions", {{{"parameter", "Blink"}}}}},
              {{"from", "Blink"}, {"to", "Idle"}, {"exitTime", 1}}}}};
}

// Builds a Panel carrying the Animator and the event receiver, with a child Body that the "Body"
// curve paths lead to. A test calls Use to supply a controller, then sets parameters and lets time
// pass with Seconds.
class AnimatorTest : public ::testing::Test {
  protected:
    // Registration comes first because parsing a controller checks event operations against the
    // registry. One name stands for each group of types, since the global registry keeps them
    // between tests.
    void SetUp() override {
        auto& registry = ComponentRegistry::Global();
        if (!registry.Has("Canvas")) RegisterUITypes(registry);
        if (!registry.Has("Animator")) RegisterAnimTypes(registry);
        if (!registry.Has("EventLog")) registry.Register<EventLog>("EventLog");
        panel = rt.CreateObject("Panel");
        body = rt.CreateObject("Body", &panel->transform());
        image = body->AddComponent<Image>();
        events = panel->AddComponent<EventLog>();
        anim = panel->AddComponent<Animator>();
    }
    // Parse throws on a faulty controller, so a mistake in a test's JSON fails that test here
    // instead of running with no controller.
    void Use(const Json& controller) {
        anim->SetController(
            std::make_shared<const AnimatorController>(AnimatorController::Parse(controller, "test.json")));
    }
    // Steps at 60 frames a second. Rounding keeps a product such as 0.1f * 60 from losing a frame
    // to truncation; 0.25 seconds gives 15 steps.
    void Seconds(float s) { rt.Run(static_cast<int>(std::lround(s * 60)), 1.0f / 60); }
    float BodyX() const { return body->transform().localPosition().x; }

    Runtime rt;
    GameObject* panel = nullptr;
    GameObject* body = nullptr;
    Image* image = nullptr;
    EventLog* events = nullptr;
    Animator* anim = nullptr;
};

struct ShowCase {
    const char* name;
    float blend;
    const char* updateMode;
    float timeScale;
    // False when the chosen clock stands still, so the panel must hold its first pose.
    bool moves;
};

// With a time scale of 0, only the unscaled update mode lets the panel move; the last two cases
// differ in nothing else.
const ShowCase kShowCases[] = {
    {"Cut", 0, "normal", 1, true},
    {"Blended", 0.2f, "normal", 1, true},
    {"SlowMotion", 0, "normal", 0.5f, true},
    {"UnscaledWhilePaused", 0, "unscaled", 0, true},
    {"GameTimeWhilePausedHolds", 0, "normal", 0, false},
};

class ShowHide : public AnimatorTest, public ::testing::WithParamInterface<ShowCase> {};

} // namespace

// Runs show, hide and show again, checking the pose at the end of each leg.
TEST_P(ShowHide, PanelReachesItsEndPose) {
    const ShowCase& c = GetParam();
    Use(PanelController(c.blend, c.updateMode));
    Time::timeScale = c.timeScale;
    Seconds(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Hidden");
    // Holds for a time scale of 0 too: the default state's pose is applied although no game time
    // passes.
    EXPECT_FLOAT_EQ(BodyX(), -900);
    anim->SetBool("IsShow", true);
    EXPECT_TRUE(anim->GetBool("IsShow"));
    // Long enough for every moving case: at half speed it is 0.75 seconds of clip time, and the
    // blended case needs at most 0.2 + 0.5 seconds.
    Seconds(1.5f);
    // The paused case ends here, since the remaining legs all need the clock to run.
    if (!c.moves) {
        EXPECT_FLOAT_EQ(BodyX(), -900);
        return;
    }
    EXPECT_EQ(anim->currentStateName(), "Shown");
    EXPECT_FALSE(anim->isInTransition());
    EXPECT_FLOAT_EQ(BodyX(), 0);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    anim->SetBool("IsShow", false);
    Seconds(1.5f);
    EXPECT_EQ(anim->currentStateName(), "Gone");
    EXPECT_FLOAT_EQ(BodyX(), -900);
    EXPECT_FALSE(body->activeSelf());
    anim->SetBool("IsShow", true); // and back in: the body is switched on again
    Seconds(1.5f);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FLOAT_EQ(BodyX(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ShowHide, ::testing::ValuesIn(kShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, HalfWayThroughTheClipThePanelIsOnItsWay) {
    Use(PanelController());
    anim->SetBool("IsShow", true);
    Seconds(0.25f);
    EXPECT_GT(BodyX(), -900);
    EXPECT_LT(BodyX(), 0);
    // Of the 15 steps the first only enters Shown at time 0. The other 14 make 14/60 seconds of a
    // 0.5 second clip, or 0.4667, which is 0.5 - 1/30.
    EXPECT_NEAR(anim->normalizedTime(), 0.5f - 1.0f / 30, 1e-3); // entered at the first update
}

// Two seconds is ten times the length of the blink, so a trigger left set would start it again and
// log more than one call.
TEST_F(AnimatorTest, TriggerFiresOnceAndIsConsumed) {
    Use(BlinkController());
    Seconds(0.1f);
    anim->SetTrigger("Blink");
    anim->SetTrigger("Blink"); // setting it twice is still one blink
    Seconds(2);
    EXPECT_EQ(events->calls, std::vector<std::string>{"Blinked"});
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(panel->transform().localScale().y, 1);
}

// Both calls fall between two updates, so the animator never sees the trigger set.
TEST_F(AnimatorTest, ResetTriggerCancelsABlinkNotYetTaken) {
    Use(BlinkController());
    Seconds(0.1f);
    anim->SetTrigger("Blink");
    anim->ResetTrigger("Blink");
    Seconds(1);
    EXPECT_TRUE(events->calls.empty());
}

// In 2.5 seconds a one second loop passes its events at 0.25, 0.75, 1.25, 1.75 and 2.25, hence
// five calls. The length is given because the state has no curves to take it from.
TEST_F(AnimatorTest, EventsCallTheirOperationsEveryLoop) {
    Use({{"states",
          {{{"name", "Loop"},
            {"loop", true},
            {"length", 1},
            {"events",
             {{{"time", 0.25}, {"operation", "Add"}, {"argument", 5}},
              {{"time", 0.75}, {"operation", "Say"}, {"argument", "hi"}}}}}}}});
    const std::vector<std::string> expected{"Add 5", "Say hi", "Add 5", "Say hi", "Add 5"};
    Seconds(2.5f);
    EXPECT_EQ(events->calls, expected);
    // One long step over the same span calls them in the same order.
    events->calls.clear();
    anim->SetEnabled(false);
    anim->SetEnabled(true); // starts over
    // Enters the state without using up time, so the next step covers the full 2.5 seconds from
    // the start of the loop.
    anim->Advance(0);
    // Crosses two loop ends in one call; events of the skipped loops must neither be dropped nor
    // reordered.
    anim->Advance(2.5f);
    EXPECT_EQ(events->calls, expected);
}

// Rebuild is no operation of EventLog, yet the controller loads, so some other registered type
// must offer it. The mismatch shows only when the event fires on this object.
TEST_F(AnimatorTest, EventNothingOnTheObjectTakesWarnsAndTheClipGoesOn) {
    Use({{"states",
          {{{"name", "Once"},
            {"curves", {{{"property", "localPosition.y"}, {"keys", {{0, 0}, {0.5, 2}}}}}},
            {"events", {{{"time", 0.1}, {"operation", "Rebuild"}}}}}}}});
    std::vector<std::string> warnings;
    Log::SetListener([&](LogLevel l, const std::string& s) {
        if (l == LogLevel::Warning) warnings.push_back(s);
    });
    Seconds(1);
    // The listener holds a reference to the local vector, so it is removed before the vector dies,
    // and before the ASSERT below can leave the test early.
    Log::SetListener(nullptr);
    // The clip does not loop, so its event is passed once and warns once.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Rebuild"), std::string::npos);
    EXPECT_FLOAT_EQ(panel->transform().localPosition().y, 2);
}

// The same alpha curve that fades an Image also has to reach the material colour of a MeshRenderer
// on that object.
TEST_F(AnimatorTest, AlphaReachesRendererMaterials) {
    auto* renderer = body->AddComponent<MeshRenderer>();
    Use(PanelController());
    anim->SetBool("IsShow", true);
    Seconds(0.05f);
    // Three steps, the first of which enters the state, leave 2/60 of a second; a straight fade
    // over 0.5 seconds is then near 0.067.
    EXPECT_LT(renderer->material.color.a, 0.1f);
    Seconds(1);
    EXPECT_FLOAT_EQ(renderer->material.color.a, 1);
}

// Switching the object off and on drops both the current state and the parameters.
TEST_F(AnimatorTest, ReactivationStartsOverWithDefaultParameters) {
    Use(PanelController());
    anim->SetBool("IsShow", true);
    Seconds(1);
    panel->SetActive(false);
    Seconds(0.1f);
    panel->SetActive(true);
    // Checked before any step, so the reset must not wait for the next update.
    EXPECT_FALSE(anim->GetBool("IsShow"));
    Seconds(0.1f);
    EXPECT_EQ(anim->currentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(BodyX(), -900);
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesThePoseAlone) {
    Use(PanelController());
    Seconds(0.1f);
    anim->SetEnabled(false);
    // An enabled animator would write -900 over this on its next update, as Hidden keys x.
    body->transform().SetLocalPosition({123, 0, 0});
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(BodyX(), 123);
}

// Warnings are counted per parameter name, not per call, so a mistake repeated each frame cannot
// flood the log.
TEST_F(AnimatorTest, UnknownParameterWarnsOnceAndChangesNothing) {
    Use(PanelController());
    std::vector<std::string> warnings;
    Log::SetListener([&](LogLevel l, const std::string& s) {
        if (l == LogLevel::Warning) warnings.push_back(s);
    });
    anim->SetBool("IsOpen", true);
    anim->SetBool("IsOpen", true);
    anim->SetTrigger("IsShow"); // a bool, not a trigger
    Log::SetListener(nullptr);
    // One for the two IsOpen calls together, one for using SetTrigger on a bool.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_FALSE(anim->GetBool("IsShow"));
}
