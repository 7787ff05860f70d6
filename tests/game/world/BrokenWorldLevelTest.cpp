// A built level whose platforms, water or boxes are broken is refused whole: the log names the file and
// the JSON path of the fault, and the app is told the level cannot be played.
#include "tests/game/level/LevelFixture.h"

using namespace gametest;

namespace {

class BrokenWorldLevelTest : public LevelFixture {};

struct BrokenCase {
    const char* what;
    const char* child;    // the one broken object of the level
    const char* jsonPath; // named in the error
};

} // namespace

TEST_F(BrokenWorldLevelTest, ALevelWithABrokenWorldPieceIsRefusedWithItsFileAndPath) {
    const BrokenCase cases[] = {
        {"box target missing",
         R"({"name": "Box", "components": [{"type": "Box3D", "targetObjects": [{"target": {"ref": "Gate"}}]}]})",
         "/children/0/components/0/targetObjects/0/target"},
        {"floating platform marker missing",
         R"({"name": "Lift", "components": [{"type": "MovingPlatformAir", "pointA": {"ref": "Top"}}]})",
         "/children/0/components/0/pointA"},
        {"pool of an unknown kind",
         R"({"name": "Pool", "components": [{"type": "GroundWater", "waterType": "LAVA"}]})",
         "/children/0/components/0/waterType"},
        {"on-off platform with a wrong time",
         R"({"name": "Blink", "components": [{"type": "OnOffPlatform", "onTime": "soon"}]})",
         "/children/0/components/0/onTime"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        engine::Resources::ClearCache();
        errors.clear();
        WriteLevel("levels/Normal/Level 00", "Level", c.child);
        std::vector<std::string> missing;
        Game::LevelCreator::onLevelFailed = [&](const std::string& path) { missing.push_back(path); };
        BuildScene();
        Frames(3);
        EXPECT_EQ(missing, std::vector<std::string>{"levels/Normal/Level 00"});
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("Level 00"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.jsonPath), std::string::npos) << errors[0];
        EXPECT_EQ(engine::FindObjectOfType<Game::LevelInfo>(), nullptr);
    }
}
