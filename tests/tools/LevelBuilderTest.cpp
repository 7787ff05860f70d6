// The level generator reads its descriptions strictly: every fault names the file and JSON path,
// and a key it does not know is refused rather than dropped.
#include "LevelBuilder.h"

#include "engine/core/ContentError.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

class LevelBuilderTest : public testing::Test {
  protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        engine::ContentPaths::SetContentDir(NORIX_SOURCE_CONTENT);
        engine::Resources::ClearCache();
    }
    engine::Runtime rt;
};

TEST_F(LevelBuilderTest, FaultsNameThePathAndUnknownKeysAreRefused) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"nmae": "Level 00"})", "level.json: /nmae: unknown key"},
        {R"({"name": 5})", "level.json: /name: expected a string"},
        {R"({"tiles": [{"type": "GroundEmpty", "at": [0, 0], "lenght": 8}]})",
         "/tiles/0/lenght: unknown key"},
        {R"({"tiles": [{"at": [0, 0]}]})", "/tiles/0/type: missing"},
        {R"({"tiles": [{"type": 3, "at": [0, 0]}]})", "/tiles/0/type: expected a string"},
        {R"({"tiles": [{"type": "../../outside", "at": [0, 0]}]})",
         "/tiles/0/type: \"world/../../outside\" is not"},
        {R"({"tiles": [{"type": "GroundEmpty", "at": [0, 0], "length": 2.5}]})",
         "/tiles/0/length: expected a whole number"},
        {R"({"tiles": [{"type": "GroundEmpty", "at": [0, 0], "height": 0}]})",
         "/tiles/0/height: must be at least 1"},
        {R"({"tiles": [{"type": "GroundStake", "at": [0, 0], "stakes": [{"x": 1, "kind": "AUTO_HIDE"}]}]})",
         "/tiles/0/stakes/0/kind: unknown key"},
        {R"({"objects": [{"at": [1, 1]}]})", "/objects/0/template: missing"},
        {R"({"objects": [{"template": "world/Gold", "at": [1, 1], "colour": 1}]})",
         "/objects/0/colour: unknown key"},
    };
    for (const Case& c : cases) {
        try {
            LevelBuilder().Build(Json::parse(c.json), "level.json");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.json << " gave " << e.what();
        }
    }
}

TEST_F(LevelBuilderTest, AShortDescriptionBuildsALevel) {
    Json level = LevelBuilder().Build(
        Json::parse(R"({"name": "Level 99", "tiles": [{"type": "GroundEmpty", "at": [0, 0], "length": 8}],
                        "objects": [{"template": "world/Gold", "at": [2, 1]}]})"),
        "level.json");
    EXPECT_EQ(level["name"], "Level 99");
    EXPECT_EQ(level["children"].size(), 2u);
}

} // namespace
