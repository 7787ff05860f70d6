// What the controller loader refuses, and where it says the fault is.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentError.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace engine;
using Json = nlohmann::json;

namespace {

// Gives the event operation of the valid controller a registered owner.
struct ShownReceiver : Behaviour {
    // The operation name must match the "OnShown" in Valid(), because the loader looks event
    // operations up among the registered component types.
    static void Describe(TypeBuilder<ShownReceiver>& b) { b.Op("OnShown", &ShownReceiver::OnShown); }
    void OnShown() {}
};

// Base of both the plain and the parameterised tests here, so that the event operation in Valid()
// is known before Parse runs.
class ControllerTest : public ::testing::Test {
  protected:
    // The registry is global and outlives a single test, so the type is registered only when an
    // earlier test has not already done so.
    void SetUp() override {
        if (!ComponentRegistry::Global().Has("ShownReceiver"))
            ComponentRegistry::Global().Register<ShownReceiver>("ShownReceiver");
    }
};

// The baseline that the error cases damage in one place at a time. The order of its entries
// matters: pointers such as /states/1 mean Shown and /transitions/1 means the one from "any", so
// inserting or moving entries shifts what the cases hit.
Json Valid() {
    return Json::parse(R"({
        "parameters": [{"name": "IsShow", "type": "bool", "default": false}, {"name": "Blink", "type": "trigger"}],
        "defaultState": "Hidden",
        "states": [
            {"name": "Hidden", "curves": [{"path": "Body", "property": "localPosition.x", "keys": [[0, -900]]}]},
            {"name": "Shown", "curves": [{"path": "Body", "property": "alpha", "keys": [[0, 0], [0.3, 1]]}],
             "events": [{"time": 0.3, "operation": "OnShown"}]}
        ],
        "transitions": [
            {"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "IsShow", "equals": true}], "blend": 0.1},
            {"from": "any", "to": "Hidden", "conditions": [{"parameter": "Blink"}], "exitTime": 0.5}
        ]
    })");
}

struct BadCase {
    const char* name;
    // May also point at a key that Valid() lacks, such as /updateMode; the assignment then adds
    // it.
    const char* pointer; // JSON pointer of the value to replace
    Json value;
    // Differs from pointer when the fault lies deeper than the replaced value. BoolWithoutValue
    // replaces the whole condition, yet the error must name the absent "equals" inside it.
    const char* path;    // expected error path
    // Only a fragment of the text, so the wording around it may change without breaking the case.
    const char* message; // expected in the error text
};

// In KeysOutOfOrder the keys run 0.3 then 0, and the error is expected at keys/1, the first key
// that goes back in time. UnknownUpdateMode and UnknownParameterType look for an accepted value in
// the message, so the error has to list the choices.
const BadCase kBadCases[] = {
    {"UnknownTargetState", "/transitions/0/to", "Open", "/transitions/0/to", "unknown state \"Open\""},
    {"UnknownSourceState", "/transitions/0/from", "Closed", "/transitions/0/from",
     "unknown state \"Closed\""},
    {"UnknownDefaultState", "/defaultState", "Nowhere", "/defaultState", "unknown state \"Nowhere\""},
    {"UnknownParameter", "/transitions/0/conditions/0/parameter", "IsOpen",
     "/transitions/0/conditions/0/parameter", "unknown parameter \"IsOpen\""},
    {"TriggerWithValue", "/transitions/1/conditions/0/equals", true, "/transitions/1/conditions/0/equals",
     "takes no value"},
    {"BoolWithoutValue",
     "/transitions/0/conditions/0",
     {{"parameter", "IsShow"}},
     "/transitions/0/conditions/0/equals",
     "missing"},
    {"UnknownProperty", "/states/0/curves/0/property", "colour", "/states/0/curves/0/property",
     "unknown property \"colour\""},
    {"UnknownKey", "/states/1/lopp", true, "/states/1/lopp", "unknown key"},
    {"UnknownUpdateMode", "/updateMode", "realtime", "/updateMode", "\"unscaled\""},
    {"DuplicateState", "/states/1/name", "Hidden", "/states/1/name", "duplicate state"},
    {"UnknownParameterType", "/parameters/0/type", "int", "/parameters/0/type", "\"trigger\""},
    {"KeysOutOfOrder",
     "/states/1/curves/0/keys",
     {{0.3, 1}, {0, 0}},
     "/states/1/curves/0/keys/1",
     "time order"},
    {"NegativeBlend", "/transitions/0/blend", -1, "/transitions/0/blend", "negative"},
    {"EventWithoutOperation", "/states/1/events/0/operation", "", "/states/1/events/0/operation",
     "operation"},
    {"EventOperationNobodyHas", "/states/1/events/0/operation", "OnShwon", "/states/1/events/0/operation",
     "no component type has an operation \"OnShwon\""},
};

class ControllerErrors : public ControllerTest, public ::testing::WithParamInterface<BadCase> {};

} // namespace

// Names in the JSON become indices into the states and parameters, which the checks below compare.
TEST_F(ControllerTest, ValidFileLoadsWithIndicesResolved) {
    AnimatorController c = AnimatorController::Parse(Valid(), "animators/Test.json");
    ASSERT_EQ(c.states.size(), 2u);
    EXPECT_EQ(c.defaultState, 0);
    // The file gives no length, so it follows from the content: the last key and the event both
    // sit at 0.3.
    EXPECT_FLOAT_EQ(c.states[1].clip.length, 0.3f);
    ASSERT_EQ(c.transitions.size(), 2u);
    // A source of "any" is stored as -1, which cannot collide with a real state index.
    EXPECT_EQ(c.transitions[1].from, -1);
    EXPECT_EQ(c.transitions[1].conditions[0].parameter, c.FindParameter("Blink"));
    // Without an "updateMode" key the controller runs on scaled game time.
    EXPECT_FALSE(c.unscaledTime);
}

// Breaks one value of a valid file and expects a ContentError that carries the file name, the
// exact JSON path and a telling message.
TEST_P(ControllerErrors, NameTheFileAndThePath) {
    const BadCase& c = GetParam();
    Json j = Valid();
    // Indexing a non-const Json with a pointer creates the key if it is absent, which is how the
    // unknown-key and unwanted-value cases get their extra entries.
    j[Json::json_pointer(c.pointer)] = c.value;
    try {
        AnimatorController::Parse(j, "animators/Test.json");
        // Reached only if Parse accepted the broken file.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "animators/Test.json");
        EXPECT_EQ(e.path(), c.path);
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ControllerErrors, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike Parse, which throws, LoadFile and Load report failure by returning null.
TEST_F(ControllerTest, BrokenOrMissingFilesLoadAsNothing) {
    EXPECT_EQ(AnimatorController::LoadFile(NORIX_TEST_DATA "/anim/does-not-exist.json"), nullptr);
    // A reference that climbs out of its folder with ".." gives null as well.
    EXPECT_EQ(AnimatorController::Load("../outside"), nullptr);
    auto loaded = AnimatorController::LoadFile(NORIX_TEST_DATA "/anim/Blink.json");
    ASSERT_NE(loaded, nullptr);
    // These two checks depend on Blink.json: it has to select unscaled time and list "Blink" as
    // its second state.
    EXPECT_TRUE(loaded->unscaledTime);
    EXPECT_EQ(loaded->FindState("Blink"), 1);
}
