/*
 * Covers object trees described in JSON and operations called by name. Resources::Load turns a
 * content file into a Template, which tests false if anything in it is wrong; Instantiate then
 * builds the objects and connects their references. Save goes the other way, from live objects
 * back to JSON. The registry and Binding tests check how a named operation finds its receiver and
 * what is logged when none takes it. The last test feeds in broken files and expects an error that
 * leads the reader to the faulty spot.
 */
#include "CoreFixture.h"

#include "engine/core/Binding.h"
#include "engine/core/Template.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

using namespace coretest;

TEST_F(CoreTest, NestedTemplatesResolveReferencesPerInstanceAndApplyOverrides) {
    const engine::Template& t = engine::Resources::Load("templates/Assembly");
    ASSERT_TRUE(t);
    engine::GameObject* a = engine::Instantiate(t, {10, 0, 0}, engine::math::kIdentity);
    ASSERT_NE(a, nullptr);
    auto* root = a->GetComponent<Recorder>();
    engine::Transform* left = a->transform().Find("Left");
    engine::Transform* right = a->transform().Find("Right");
    ASSERT_TRUE(left && right);
    // The root's references cross into the nested parts: target leads to an object, peer to a
    // component on one.
    EXPECT_EQ(root->target.get(), &left->Find("Tip")->gameObject());
    EXPECT_EQ(root->peer.get(), right->gameObject().GetComponent<Recorder>());
    // Each instance's own reference points into that instance.
    EXPECT_EQ(left->gameObject().GetComponent<Recorder>()->target.get(), &left->Find("Tip")->gameObject());
    EXPECT_EQ(right->gameObject().GetComponent<Recorder>()->target.get(), &right->Find("Tip")->gameObject());
    // The changed number must stay with one part: Right reads 7 while Left still reads 1.
    EXPECT_EQ(left->gameObject().GetComponent<Recorder>()->number, 1);
    EXPECT_EQ(right->gameObject().GetComponent<Recorder>()->number, 7);
    EXPECT_FALSE(right->Find("Tip")->gameObject().activeSelf());
    // The root stands at x = 10, so the other 2 units must come from the levels below it. This is
    // a world position, not a local one.
    EXPECT_FLOAT_EQ(right->Find("Tip")->position().x, 12.0f);
    // Awake runs once the whole tree is wired, parents first; the inactive tip sleeps.
    EXPECT_EQ(Only("Awake"),
              (std::vector<std::string>{"Assembly:Awake", "Left:Awake", "Tip:Awake", "Right:Awake"}));
}

TEST_F(CoreTest, SavedTreeLoadsBackTheSame) {
    engine::GameObject* a = engine::Instantiate(engine::Resources::Load("templates/Assembly"));
    engine::Json saved = engine::Template::Save(*a);
    engine::Template again = engine::Template::Parse(saved, "saved");
    engine::GameObject* b = again.Instantiate();
    ASSERT_NE(b, nullptr);
    // Comparing the saved forms covers whatever Save writes, without naming single fields here.
    EXPECT_EQ(engine::Template::Save(*b), saved);
    auto* root = b->GetComponent<Recorder>();
    // Both trees are alive at this point, so this makes sure that the reference leads into the
    // second tree and not back into the first.
    EXPECT_EQ(root->target.get(), &b->transform().Find("Left/Tip")->gameObject());
}

TEST_F(CoreTest, OperationsAreCalledByName) {
    Recorder* r = Make("r");
    auto& registry = engine::ComponentRegistry::Global();
    EXPECT_TRUE(registry.Call(*r, "Add", 5));
    // The float 2.0 is accepted by the same operation that took the int 5, and the two add up to
    // the 7 checked below.
    EXPECT_TRUE(registry.Call(*r, "Add", 2.0f)); // numbers convert
    EXPECT_FALSE(registry.Call(*r, "Missing"));
    EXPECT_TRUE(registry.Send(r->gameObject(), "Ping"));
    EXPECT_EQ(r->number, 7);
    EXPECT_EQ(Only("Ping").size(), 1u);
}

// The registry is shared by the whole test run, so these receivers have names no other test uses.
TEST_F(CoreTest, ACallByNameThatFindsNoReceiverIsLoggedOncePerReceiverAndName) {
    std::vector<std::string> warnings;
    engine::Log::SetListener([&](engine::LogLevel level, const std::string& text) {
        // Only warnings are collected, so the level at which an unanswered call is logged is
        // tested too.
        if (level == engine::LogLevel::Warning) warnings.push_back(text);
    });
    Recorder* r = Make("Unanswered");
    auto& registry = engine::ComponentRegistry::Global();
    // Call addresses one component and Send a whole object, so they count as different receivers.
    // Each must return false every time, yet write its line only in the first round.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(registry.Call(*r, "Pong"));
        EXPECT_FALSE(registry.Send(r->gameObject(), "Pong"));
    }
    // A new name on a receiver that has already been logged gets a line of its own.
    EXPECT_FALSE(registry.Call(*r, "Pang"));
    EXPECT_TRUE(registry.Send(r->gameObject(), "Ping")) << "an answered call is not logged";
    // A content binding to a component the object does not have, pressed three times.
    engine::Binding toNothing{&rt->CreateObject("Unbound")->transform().gameObject(), "Recorder", "Ping", {}};
    for (int i = 0; i < 3; ++i)
        toNothing.Invoke();
    // Four lines remain of the ten unanswered calls, in the order in which each was first made.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "\"Unanswered\" (coretest::Recorder): nothing takes the operation \"Pong\"",
                            "\"Unanswered\": nothing takes the operation \"Pong\"",
                            "\"Unanswered\" (coretest::Recorder): nothing takes the operation \"Pang\"",
                            "Binding: \"Unbound\" has no Recorder: nothing takes the operation \"Ping\"",
                        }));
}

namespace {
// The name doubles as the file name under the "bad" folder. A null json is also used for the
// generated cases, whose text comes from a map in the test, so null alone does not make a file
// missing.
struct BadCase {
    const char* name;
    const char* json; // nullptr: the file is missing
    const char* expectInError;
};
} // namespace

TEST_F(CoreTest, BrokenContentNamesFileAndPathAndBuildsNothing) {
    // The number cases sit just past different limits. 1e400 does not fit a double and already
    // fails as JSON; 1e39 fits a double but not a float, whose largest value is about 3.4e38; 3e9
    // is whole but above the largest 32-bit int, 2147483647. The "self" case names its own file as
    // a child, so loading has to stop the circle.
    const BadCase cases[] = {
        {"missing", nullptr, ""},
        {"notjson", "{ \"name\": ", "not valid JSON"},
        {"unknowntype", R"({"components": [{"type": "Nope"}]})",
         "/components/0/type: unknown component type"},
        {"unknownfield", R"({"components": [{"type": "Recorder", "colour": 1}]})",
         "/components/0/colour: unknown field"},
        {"wrongtype", R"({"components": [{"type": "Recorder", "number": "three"}]})",
         "/components/0/number: expected a number"},
        {"fraction", R"({"components": [{"type": "Recorder", "number": 1.5}]})",
         "/components/0/number: expected a whole number"},
        {"badref", R"({"components": [{"type": "Recorder", "target": {"ref": "Nowhere"}}]})",
         "/components/0/target: no object at \"Nowhere\""},
        {"deepbad", R"({"children": [{"name": "A", "children": [{"name": "B", "position": [1, 2]}]}]})",
         "/children/0/children/0/position: expected a list of 3 numbers"},
        {"unknownkey", R"({"colour": [1, 0, 0]})", "/colour: unknown key"},
        {"badnested", R"({"children": [{"template": "templates/Nope"}]})",
         "/children/0/template: no template"},
        {"badoverride",
         R"({"children": [{"template": "templates/Part", "override": {"Nope": {"active": false}}}]})",
         "/children/0/override/Nope: no object at"},
        {"unknowntag", R"({"tag": "NotATag"})", "/tag: unknown tag"},
        {"self", R"({"children": [{"template": "bad/self"}]})", "could not be loaded"},
        {"namenumber", R"({"name": 5})", "/name: expected a string"},
        {"childname", R"({"children": [{"name": [1]}]})", "/children/0/name: expected a string"},
        {"scenename", R"({"name": 3, "objects": []})", "/name: expected a string"},
        {"sceneobjectname", R"({"objects": [{"name": {"a": 1}}]})", "/objects/0/name: expected a string"},
        {"overflow", R"({"position": [1e400, 0, 0]})", "not valid JSON"},
        {"pastfloat", R"({"position": [1e39, 0, 0]})", "/position/0: expected a finite number"},
        {"pastint", R"({"components": [{"type": "Recorder", "number": 3e9}]})",
         "/components/0/number: expected a whole number within the int range"},
        {"outside", R"({"children": [{"template": "../outside"}]})",
         "/children/0/template: \"../outside\" is not a path inside the content folder"},
        {"absolute", R"({"children": [{"template": "/etc/passwd"}]})",
         "is not a path inside the content folder"},
        {"deepjson", nullptr, "nested deeper than 128 levels"},
        {"deepobjects", nullptr, "objects nested deeper than 48 levels"},
        {"manyobjects", nullptr, "more than 20000 objects"},
    };
    // Generated files too large to write out above.
    auto nested = [](int levels) {
        // Each level opens an object and an array. 60 levels therefore give 121 nested JSON
        // containers with the innermost object, which stays under the JSON limit of 128 and lets
        // the limit of 48 object levels be the one that is hit. 20000 levels break the JSON limit
        // first.
        std::string j;
        for (int i = 0; i < levels; ++i)
            j += R"({"name": "N", "children": [)";
        j += "{}";
        for (int i = 0; i < levels; ++i)
            j += "]}";
        return j;
    };
    // One child here and MAX_OBJECTS more from the loop put the list one past the limit, even
    // without counting the root.
    std::string many = R"({"children": [{})";
    for (int i = 0; i < engine::Template::MAX_OBJECTS; ++i)
        many += ", {}";
    many += "]}";
    const std::map<std::string, std::string> generated{
        {"deepjson", nested(20000)}, {"deepobjects", nested(60)}, {"manyobjects", many}};
    // Written into a private copy of the content folder, so parallel runs do not meet.
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("norix-core-" + std::to_string(::getpid()));
    const fs::path content = base / "content";
    // A folder left behind by an earlier run with the same process id would mix old files into
    // this one.
    fs::remove_all(base);
    fs::create_directories(content / "bad");
    // Some cases nest the real templates, so those must be in the copy. Without options fs::copy
    // takes the files directly in the folder but not its subfolders.
    fs::copy(fs::path(NORIX_TEST_DATA) / "core/content/templates", content / "templates");
    engine::ContentPaths::SetContentDir(content.string());
    // Templates loaded earlier came from the previous content folder and must not answer for this
    // one.
    engine::Resources::ClearCache();
    std::string dir = (content / "bad").string();
    std::ofstream((base / "outside.json").string()) << "{}"; // what "../outside" would reach
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the last error below belongs to this file.
        errors.clear();
        std::string file = dir + "/" + c.name + ".json";
        const bool written = c.json || generated.count(c.name);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Load reads it.
        if (c.json) std::ofstream(file) << c.json;
        if (generated.count(c.name)) std::ofstream(file) << generated.at(c.name);
        size_t before = rt->objectCount();
        const engine::Template& t = engine::Resources::Load(std::string("bad/") + c.name);
        EXPECT_FALSE(t);
        EXPECT_EQ(engine::Instantiate(t), nullptr);
        // A refused template must not leave a half-built tree behind.
        EXPECT_EQ(rt->objectCount(), before);
        if (written) {
            ASSERT_FALSE(errors.empty());
            // Only the last error is examined, so a nested template may log its own before it. The
            // message has to contain the full file name as well as the expected text.
            EXPECT_NE(errors.back().find(file), std::string::npos) << errors.back();
            EXPECT_NE(errors.back().find(c.expectInError), std::string::npos) << errors.back();
        } else {
            // A file that does not exist fails to load without an entry in the errors list;
            // expectInError is not used for it.
            EXPECT_TRUE(errors.empty());
        }
    }
    fs::remove_all(base);
}
