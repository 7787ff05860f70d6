// The content readers outside templates: field values by number, the JSON reader's limits and the
// project settings, each fault refused with the file and the JSON path.
#include "engine/core/ContentJson.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/core/Project.h"
#include "engine/physics/ForceMode.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using engine::ContentError;
using engine::FieldContext;
using engine::FieldTraits;
using Json = nlohmann::json;

TEST(ContentRead, EnumeratorsByNumberMustBeNamedOnes) {
    struct Case {
        const char* json;
        bool accepted;
    };
    // 3 is the highest number accepted and 4 the first refused. The others catch careless
    // conversion: 18446744073709551615 could wrap to -1 and 1.5 could be cut to 1. Names must
    // match in case, so "impulse" is refused.
    const Case cases[] = {
        {"0", true},           {"3", true},   {"\"Impulse\"", true},           {"4", false},
        {"-1", false},         {"99", false}, {"18446744073709551615", false}, {"1.5", false},
        {"\"impulse\"", false}};
    for (const Case& c : cases) {
        FieldContext ctx;
        ctx.file = "test.json";
        ctx.path = "/mode";
        engine::ForceMode mode = engine::ForceMode::Force;
        if (c.accepted) {
            EXPECT_NO_THROW(engine::field::ReadTree<engine::ForceMode>(mode, Json::parse(c.json), ctx))
                << c.json;
        } else {
            try {
                engine::field::ReadTree<engine::ForceMode>(mode, Json::parse(c.json), ctx);
                // Reached just when nothing was thrown. Without it an accepted bad value would
                // pass unnoticed.
                ADD_FAILURE() << c.json << " was accepted";
            } catch (const ContentError& e) {
                // Checks that the message begins with the file and the path, and leaves the
                // wording after them free.
                EXPECT_EQ(std::string(e.what()).rfind("test.json: /mode: ", 0), 0u) << e.what();
            }
        }
    }
}

TEST(ContentRead, JsonFaultsNameTheFile) {
    struct Case {
        std::string text;
        const char* error;
    };
    // 1e400 is well-formed but too large for a double, whose limit is about 1.8e308. The last text
    // nests 200 lists, past the limit of 128.
    const Case cases[] = {
        {"[1e400]", "f.json: /: not valid JSON"},
        {"{\"a\": ", "f.json: /: not valid JSON"},
        {std::string(200, '[') + std::string(200, ']'), "f.json: /: nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        try {
            engine::ContentJson::Parse(c.text, "f.json");
            ADD_FAILURE() << c.text.substr(0, 40) << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    // 100 levels are within the limit. The outermost list holds one element, the next list, hence
    // the size of 1.
    EXPECT_EQ(engine::ContentJson::Parse(std::string(100, '[') + std::string(100, ']'), "f.json").size(), 1u);
}

// The content reader tokenises with one library and builds the other's tree: it must read every text
// exactly as the tree's own parser does (same values, same number kinds, same doubles to the bit)
// and refuse what it refuses.
TEST(ContentRead, JsonIsReadAsTheTreeParserReadsIt) {
    // The whole numbers sit on both sides of the 32-bit and 64-bit limits, where a reader may
    // change the kind of number it stores: 18446744073709551615 still fits an unsigned integer,
    // one more becomes a double. Repeated keys keep the last value, so "a" ends up as 2.
    const std::string cases[] = {
        "0", "-0", "7", "-7", "0.1", "1e-7", "2.5E+3", "1.7976931348623157e308", "5e-324",
        "2.2250738585072011e-308", "0.30000000000000004", "123456789012345678901234567890", "4294967295",
        "4294967296", "-2147483649", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
        "-9223372036854775809", "18446744073709551615", "18446744073709551616", "\"\\u00e9\\n\\t\\/\\\"\"",
        "\"\\ud83d\\ude00\"", "\"\xc3\xa9\xe2\x82\xac\"", "\"\\u0000\"", "{\"a\": 1, \"a\": 2}",
        "{\"b\": [1, {\"c\": null}], \"a\": true}",
        "{\"b\": {\"y\": {\"z\": 2}, \"x\": 1}, \"a\": [{\"k\": 1}], \"b\": {\"w\": [3]}}",
        "{\"z\": {\"q\": {}}, \"y\": [[], [{}]], \"x\": \"\"}", "  [ ]  \n", "{}", "0e040", "-0e-400",
        "1e-400",
        // refused by both
        "", "   ", "[1,]", "{\"a\":1,}", "01", "+1", "1.", ".5", "NaN", "[1] [2]", "[1] x", "// c\n1",
        "\"\xff\"", "\"\xc3\"", "\"\\ud83d\"", "\"\\x\"", "\"a\nb\"", "{\"a\"}", "[\"a\" 1]", "tru", "nul",
        std::string("\"a\0b\"", 5)};
    for (const std::string& text : cases) {
        // Adds the text to the message of whatever fails in this round, as the checks below do not
        // print it.
        SCOPED_TRACE(text);
        Json want;
        // The tree's own parser decides which texts are valid, not their place in the table.
        bool valid = true;
        try {
            want = Json::parse(text);
        } catch (const Json::exception&) {
            // The base class covers both malformed text and numbers out of range, which the
            // library throws as different types.
            valid = false;
        }
        if (!valid) {
            EXPECT_THROW(engine::ContentJson::Parse(text, "f.json"), ContentError);
            continue;
        }
        Json got;
        // Stops the test on a throw, since "got" would then be null and the comparisons below
        // would mislead.
        ASSERT_NO_THROW(got = engine::ContentJson::Parse(text, "f.json"));
        EXPECT_EQ(got, want);
        // Equal numbers may still differ in kind or bits; compare them as written back.
        EXPECT_EQ(got.dump(), want.dump());
        // The written form cannot tell signed from unsigned: -0 is stored as a signed integer and
        // 0 as an unsigned one, yet both are written as 0. So the kind is compared as well.
        if (want.is_number()) {
            EXPECT_EQ(got.type(), want.type());
        }
    }
    // Where the tree parser stops at a NUL byte and takes what came before, a NUL is refused: no
    // content file has one unless it is damaged.
    for (const std::string text : {std::string("[1]\0[2]", 7), std::string("{}\0", 3)})
        EXPECT_THROW(engine::ContentJson::Parse(text, "f.json"), ContentError);
}

// Gives each test a folder of its own and collects the errors logged while it runs.
class ProjectFile : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "norix-project-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer it is given, so the pattern must be
        // writable. The name is copied into dir because the pattern ends with this function.
        dir = mkdtemp(pattern.data());
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
    }
    void TearDown() override {
        // The listener refers to this test object, so it must be gone before the object is.
        engine::Log::SetListener(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::vector<std::string> errors;
};

TEST_F(ProjectFile, FaultsAreRefusedWithTheirPathAndKeepTheDefaults) {
    struct Case {
        const char* json;
        const char* error;
    };
    // One fault to a row, so that the single error expected can be told apart. Places in lists
    // count from 0, so the 3 in the scenes list is /scenes/1.
    const Case cases[] = {
        {R"({"fixedTimestep": 1e-9})", "/fixedTimestep: expected 0.001 to 0.1 seconds"},
        {R"({"fixedTimestep": 5})", "/fixedTimestep: expected 0.001 to 0.1 seconds"},
        {R"({"fixedTimestep": "fast"})", "/fixedTimestep: expected a number"},
        {R"({"fixedTimstep": 0.02})", "/fixedTimstep: unknown key"},
        {R"({"scenes": ["a", 3]})", "/scenes/1: expected a string"},
        {R"({"gravity": [0, -40]})", "/gravity: expected a list of 3 numbers"},
        {R"({"layers": ["Default"], "ignoredLayerPairs": [["Default", "Nope"]]})",
         "/ignoredLayerPairs/0: unknown layer"},
        {R"({"queriesHitTriggers": 1})", "/queriesHitTriggers: expected true or false"},
        {R"([1, 2])", "/: expected an object"},
    };
    const std::string file = dir + "/project.json";
    for (const Case& c : cases) {
        // Errors of the row before would otherwise upset the count of one below.
        errors.clear();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Opening it again empties the file of the previous row.
        std::ofstream(file) << c.json;
        engine::Project project;
        EXPECT_FALSE(project.Load(file)) << c.json;
        // Holds for faults in other keys too: a refused file leaves the time step at its default.
        EXPECT_FLOAT_EQ(project.fixedTimestep, 0.02f);
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find(file + ": " + c.error), std::string::npos) << errors[0];
    }
}

TEST_F(ProjectFile, TheShippedSettingsLoad) {
    engine::Project project;
    // Reads the project's real settings, so a key or value there that the reader refuses shows up
    // here.
    EXPECT_TRUE(project.Load(std::string(NORIX_SOURCE_CONTENT) + "/project.json"));
    EXPECT_FLOAT_EQ(project.fixedTimestep, 0.02f);
    EXPECT_FALSE(project.LayersCollide(project.LayerIndex("Norix"), project.LayerIndex("NorixSensor")));
    EXPECT_TRUE(errors.empty());
}

} // namespace
