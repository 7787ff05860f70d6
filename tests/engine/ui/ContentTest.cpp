// UI written as content: bindings that call registered operations, and what the loader refuses.
#include "CallRecorder.h"
#include "UIWorld.h"

#include "engine/core/ContentError.h"
#include "engine/core/Template.h"
#include "engine/ui/Slider.h"

#include <nlohmann/json.hpp>

using namespace engine;
using Json = nlohmann::json;

namespace {

// Builds small UI scenes as JSON, parses them as templates and checks both sides of the loader.
// Valid scenes are instantiated and pressed with the scripted finger, and the CallRecorder on the
// root shows which operations ran. Faulty bindings must make the parse throw a ContentError that
// names file, path and cause. A null argument here leaves the "argument" key out altogether, which
// is how a binding without its own argument is written.
Json BindingJson(const std::string& operation, Json argument = nullptr,
                 const std::string& component = "CallRecorder", const std::string& ref = "") {
    Json b = {{"target", {{"ref", ref}}}, {"component", component}, {"operation", operation}};
    if (!argument.is_null()) b["argument"] = argument;
    return b;
}

// A root with the recorder, a canvas, a button and a slider whose events are the given bindings.
Json Scene(Json onClick, Json onValueChanged = Json::array(), float sliderValue = 0) {
    // Button and slider share this size. On the 1920×1080 test screen the canvas centre is (960,
    // 540), so the offsets of 200 and -200 put their centres at (960, 740) and (960, 340), where
    // the tests press.
    Json rect = {{"type", "RectTransform"}, {"sizeDelta", {400, 100}}};
    return {{"name", "Root"},
            {"components", {{{"type", "CallRecorder"}}}},
            {"children",
             {{{"name", "Canvas"},
               {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
               {"children",
                {{{"name", "Button"},
                  {"position", {0, 200, 0}},
                  {"components", {rect, {{"type", "Image"}}, {{"type", "Button"}, {"onClick", onClick}}}}},
                 {{"name", "Slider"},
                  {"position", {0, -200, 0}},
                  {"components",
                   {rect,
                    {{"type", "Image"}},
                    {{"type", "Slider"}, {"value", sliderValue}, {"onValueChanged", onValueChanged}}}}}}}}}}};
}

class ContentTest : public uitest::UIWorld {
  protected:
    void SetUp() override {
        UIWorld::SetUp();
        // Scenes name the recorder by its string, so the type has to be known before a test parses
        // one.
        uitest::CallRecorder::Register();
    }
    // The second argument is the file name that a ContentError reports.
    GameObject* Load(const Json& j) { return Template::Parse(j, "test/UI.json").Instantiate(); }
};

} // namespace

TEST_F(ContentTest, ButtonBindingsCallTheirOperationsInOrder) {
    GameObject* root =
        Load(Scene(Json::array({BindingJson("Ping"), BindingJson("Add", 3), BindingJson("Say", "hi")})));
    ASSERT_NE(root, nullptr);
    Down({960, 740});
    Up({960, 740});
    EXPECT_EQ(root->GetComponent<uitest::CallRecorder>()->calls,
              (std::vector<std::string>{"Ping", "Add 3", "Say hi"}));
}

TEST_F(ContentTest, SliderBindingsGetTheValueUnlessTheyCarryTheirOwn) {
    GameObject* root =
        Load(Scene(Json::array(), Json::array({BindingJson("SetLevel"), BindingJson("Add", 7)})));
    ASSERT_NE(root, nullptr);
    Down({960 + 100, 340}); // the slider spans 760..1160: 300 units in of 400
    // Checked before the release, so the press alone must have moved the slider. The first binding
    // has no argument and receives the new value, (1060 - 760) / 400 = 0.75, while the second
    // keeps its own 7.
    EXPECT_EQ(root->GetComponent<uitest::CallRecorder>()->calls,
              (std::vector<std::string>{"SetLevel " + std::to_string(0.75f), "Add 7"}));
    Up({960 + 100, 340});
}

TEST_F(ContentTest, SliderValueOutsideTheRangeClamps) {
    GameObject* root = Load(Scene(Json::array(), Json::array(), 1.5f));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Slider>()->value(), 1.0f);
}

namespace {

// The name becomes the suffix of the test name, and the message only has to occur somewhere in the
// error text.
struct BadBinding {
    const char* name;
    Json binding;
    const char* message;
};

// Each row breaks one thing against what CallRecorder describes: "Pong" is not among its
// operations, Ping has no parameter to take the 1, and Add wants an int rather than "three".
const BadBinding kBadBindings[] = {
    {"UnknownOperation", BindingJson("Pong"), "CallRecorder has no operation \"Pong\""},
    {"UnknownComponent", BindingJson("Ping", nullptr, "Recorder"), "unknown component type \"Recorder\""},
    {"ArgumentForNoArgumentOperation", BindingJson("Ping", 1), "takes no argument"},
    {"WrongArgumentType", BindingJson("Add", "three"), "expected a number"},
    {"UnknownTarget", BindingJson("Ping", nullptr, "CallRecorder", "Nowhere"), "Nowhere"},
};

class ContentErrors : public ContentTest, public ::testing::WithParamInterface<BadBinding> {};

} // namespace

TEST_P(ContentErrors, NameTheFileAndThePath) {
    const BadBinding& c = GetParam();
    try {
        // The valid Ping comes first so that the faulty binding has index 1, which proves that the
        // path counts entries. There is no Instantiate call: the error has to come from parsing.
        Template::Parse(Scene(Json::array({BindingJson("Ping"), c.binding})), "test/UI.json");
        // Reached only when Parse accepted the faulty binding.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "test/UI.json");
        EXPECT_NE(e.path().find("/onClick/1"), std::string::npos) << e.path();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Bindings, ContentErrors, ::testing::ValuesIn(kBadBindings),
                         [](const auto& info) { return std::string(info.param.name); });
