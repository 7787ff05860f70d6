// Building levels from their descriptions: the platform, water and box pieces, columns and pendulums are
// laid out as the game expects them, and a description that cannot be built is refused with its file and JSON
// path.
#include "LevelBuilder.h"

#include "engine/core/ContentError.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/GameTypes.h"
#include "game/traps/DeathCoulumn.h"
#include "game/traps/DeathPendulum.h"
#include "game/traps/StakeGenerator.h"
#include "game/world/Box3D.h"
#include "game/world/BoxThrow.h"
#include "game/world/DarkMud.h"
#include "game/world/GroundBoxThrow.h"
#include "game/world/GroundDarkMud.h"
#include "game/world/GroundDeathCoulumn.h"
#include "game/world/GroundWater.h"
#include "game/world/MovingPlatformAir.h"
#include "game/world/OnOffPlatform.h"
#include "game/world/OneTouchPlatform.h"
#include "game/world/Water.h"

#include <gtest/gtest.h>
#include <memory>

using engine::Json;
using engine::Vector3;

namespace {

// Turns level descriptions into objects and compares their layout with positions worked out by
// hand, or checks how a bad description is refused. For layouts, Build runs LevelBuilder, parses
// its output as a Template and instantiates that under an inactive holder. For refusals, the tests
// call LevelBuilder directly on a table of RefusedCase entries and compare the file and path of
// the ContentError exactly. Ground parts are mostly checked in the tile's own coordinates, and
// things placed on a tile in world ones.
class LevelBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Types, content directory and an emptied resource cache come first, since building and
        // instantiating rely on them; the Runtime is new for each test.
        Game::RegisterGameTypes();
        engine::ContentPaths::SetContentDir(NORIX_SOURCE_CONTENT);
        engine::Resources::ClearCache();
        rt = std::make_unique<engine::Runtime>();
    }
    // Builds the description and instantiates the result, asleep, for inspection.
    engine::GameObject* Build(const std::string& description) {
        Json saved = LevelBuilder().Build(Json::parse(description), "Level.json");
        templ = std::make_unique<engine::Template>(engine::Template::Parse(saved, "Level.json"));
        // Kept in the fixture so that a test building several levels can destroy one before the
        // next.
        holder = rt->CreateObject("Holder");
        holder->SetActive(false);
        return templ->Instantiate(&holder->transform());
    }
    static engine::Transform* Child(engine::GameObject* level, const std::string& path) {
        return level->transform().Find(path);
    }

    // Declared first and so destroyed last, after the template.
    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Template> templ;
    engine::GameObject* holder = nullptr;
};

// A description should hold a single fault, because the builder stops at the first one it throws
// and its path is compared exactly.
struct RefusedCase {
    const char* what;
    const char* description;
    const char* path; // JSON path named in the error
};

} // namespace

TEST_F(LevelBuilderTest, ADescriptionThatCannotBeBuiltIsRefusedWithItsPath) {
    // A bad value is named itself, as /objects/0/travel for two equal ends. A clash is put on the
    // item or list concerned: one delay for two on-off platforms is reported at
    // /tiles/0/platforms. Of two objects with the same id the later is at fault, hence index 1.
    // The turning pendulum's curve has both keys at time 0, so it has no duration.
    const RefusedCase cases[] = {
        {"unknown tile", R"({"tiles": [{"type": "GroundLava", "at": [0, 0]}]})", "/tiles/0"},
        {"floating platform without travel",
         R"({"objects": [{"template": "world/MovingPlatformAir", "at": [0, 0]}]})", "/objects/0/travel"},
        {"floating platform that goes nowhere",
         R"({"objects": [{"template": "world/MovingPlatformAir", "at": [0, 0], "travel": [4, 4]}]})",
         "/objects/0/travel"},
        {"box target missing",
         R"({"objects": [{"template": "world/Box3D", "at": [0, 0], "targets": [{"target": "Gate"}]}]})",
         "/objects/0/targets/0"},
        {"box target field unknown",
         R"({"objects": [{"template": "world/Box3D", "at": [0, 0], "targets": [{"target": "Gate", "speed": 2}]},
                         {"template": "world/BoxTargetBlock", "id": "Gate", "at": [4, 0]}]})",
         "/objects/0/targets/0/speed"},
        {"two objects of one id",
         R"({"objects": [{"template": "world/Box", "id": "A", "at": [0, 0]},
                         {"template": "world/Box", "id": "A", "at": [3, 0]}]})",
         "/objects/1/id"},
        {"platforms over a pool without them",
         R"({"tiles": [{"type": "GroundWater", "at": [0, 0], "platforms": [[3, 1]]}]})",
         "/tiles/0/platforms"},
        {"obstacle bigger than its pool",
         R"({"tiles": [{"type": "GroundWater", "at": [0, 0],
                        "fields": {"waterType": "OBSTACLE", "obstacleStartPosition": 7, "obstacleLenght": 4}}]})",
         "/tiles/0"},
        {"platforms over a mud pit without them",
         R"({"tiles": [{"type": "GroundDarkMud", "at": [0, 0], "platforms": [[3, 1]]}]})",
         "/tiles/0/platforms"},
        {"on-off platforms beyond their timetables",
         R"({"tiles": [{"type": "GroundDarkMud", "at": [0, 0],
                        "fields": {"darkMudType": "ON_OFF_PLATFORM", "delays": [0]},
                        "platforms": [[3, 1], [5, 1]]}]})",
         "/tiles/0/platforms"},
        {"four throwers",
         R"({"tiles": [{"type": "GroundBoxThrow", "at": [0, 0], "throwers": [{}, {}, {}, {}]}]})",
         "/tiles/0/throwers"},
        {"throwers on plain ground",
         R"({"tiles": [{"type": "GroundEmpty", "at": [0, 0], "throwers": [{}]}]})", "/tiles/0/throwers"},
        {"length on a box", R"({"objects": [{"template": "world/Box", "at": [0, 0], "length": 3}]})",
         "/objects/0/length"},
        {"pendulum with no curve",
         R"({"objects": [{"template": "traps/DeathPendulum", "at": [0, 6],
                          "fields": {"DeathPendulum": {"curveLoop": []}}}]})",
         "/objects/0"},
        {"turning pendulum whose curve takes no time",
         R"({"objects": [{"template": "traps/DeathPendulum", "at": [0, 6],
                          "fields": {"DeathPendulum": {"pendulumType": "ROTATE_CLOCKWISE",
                                                       "curveRotateClockwise": [[0, 0], [0, 1]]}}}]})",
         "/objects/0"},
        {"column tile without columns", R"({"tiles": [{"type": "GroundDeathCoulumn", "at": [0, 0]}]})",
         "/tiles/0/columns"},
        {"column hanging on the ground",
         R"({"tiles": [{"type": "GroundDeathCoulumn", "at": [0, 0], "columns": [{"height": 1}]}]})",
         "/tiles/0/columns/0"},
        {"four columns",
         R"({"tiles": [{"type": "GroundDeathCoulumn", "at": [0, 0], "columns": [{}, {}, {}, {}]}]})",
         "/tiles/0/columns"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            LevelBuilder().Build(Json::parse(c.description), "Level 99.json");
            // Reached when the builder did not throw. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "built";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "Level 99.json");
            // Exact equality, so naming the parent of the faulty key is not enough.
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}

TEST_F(LevelBuilderTest, APoolTileLaysItsGroundWaterAndPlatforms) {
    engine::GameObject* level = Build(R"({"tiles": [{"type": "GroundWater", "at": [10, 2],
        "fields": {"inLenght": 3, "centerLenght": 9, "outLenght": 2, "waterType": "ONE_TOUCH_PLATFORM"},
        "platforms": [[5, 1], [8, 1.5]]}]})");
    auto* tile = level->GetComponentInChildren<Game::GroundWater>(true);
    ASSERT_NE(tile, nullptr);
    // Gives a part's left edge and top in the tile's coordinates, from its middle and half its
    // size. The pairs are compared exactly, so sizes used here should be ones floats hold without
    // rounding, such as halves.
    auto block = [](const engine::Ref<engine::GameObject>& part) {
        const engine::Transform& t = part->transform();
        return std::pair(t.localPosition().x - t.localScale().x / 2,
                         t.localPosition().y + t.localScale().y / 2);
    };
    EXPECT_EQ(block(tile->groundIn), std::pair(0.0f, 0.0f));
    EXPECT_EQ(block(tile->groundCenter), std::pair(3.0f, -3.0f)); // the bed, 3 below the top
    // In is 3 long and the centre 9, so out begins at 12.
    EXPECT_EQ(block(tile->groundOut), std::pair(12.0f, 0.0f));
    EXPECT_FLOAT_EQ(tile->groundOut->transform().localScale().x, 2);
    // The water waits at the pool's left end on the bed; the tile moves it to the middle when it starts.
    EXPECT_EQ(tile->water->transform().localPosition(), Vector3(0, -3, 0));
    auto platforms = tile->GetComponentsInChildren<Game::OneTouchPlatform>(true);
    ASSERT_EQ(platforms.size(), 2u);
    // World position: the tile's (10, 2) plus the second platform's (8, 1.5).
    EXPECT_EQ(platforms[1]->transform().position(), Vector3(18, 3.5f, 0));
    EXPECT_EQ(tile->oneTouchPlatformCount, 2);
}

TEST_F(LevelBuilderTest, AMudTileLaysItsGroundMudAndThePlatformsOfItsType) {
    struct Case {
        const char* type;
        int oneTouch, onOff;
    };
    // The same two platforms become one kind or the other by the tile's type alone.
    const Case cases[] = {{"NONE", 0, 0}, {"ONE_TOUCH_PLATFORM", 2, 0}, {"ON_OFF_PLATFORM", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The sum is taken before the choice, so NONE gives 0 and leaves the platforms key out; a
        // mud pit without a platform type refuses that key, as the refusal table above shows.
        std::string platforms = c.oneTouch + c.onOff ? R"(, "platforms": [[3, 0.5], [5, 0.5]])" : "";
        std::string fields = R"({"inLenght": 2, "centerLenght": 5, "outLenght": 3, "darkMudType": ")" +
                             std::string(c.type) + R"("})";
        engine::GameObject* level =
            Build(R"({"tiles": [{"type": "GroundDarkMud", "at": [10, 2], "height": 12, "fields": )" + fields +
                  platforms + "}]}");
        auto* tile = level->GetComponentInChildren<Game::GroundDarkMud>(true);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->groundHeight, 12);
        const engine::Transform& bed = tile->groundCenter->transform();
        // In is 2 long and the centre 5, so the bed's middle is at 2 + 2.5 = 4.5. With its top at
        // -1 and a height of 12, the middle is at -1 - 6 = -7.
        EXPECT_EQ(bed.localPosition(), Vector3(4.5f, -7, 0)); // its top 1 below the tile's
        // The full 12 is kept: the bed is lowered as a whole, not shortened by the depth of the
        // pit.
        EXPECT_EQ(bed.localScale(), Vector3(5, 12, 2));
        // Out starts at 2 + 5 = 7 and is 3 long, so its middle is at 8.5.
        EXPECT_EQ(tile->groundOut->transform().localPosition(), Vector3(8.5f, -6, 0));
        EXPECT_EQ(tile->darkMud->transform().localPosition(), Vector3(0, -1, 0));
        EXPECT_EQ(tile->GetComponentsInChildren<Game::OneTouchPlatform>(true).size(), size_t(c.oneTouch));
        EXPECT_EQ(tile->GetComponentsInChildren<Game::OnOffPlatform>(true).size(), size_t(c.onOff));
        EXPECT_EQ(tile->oneTouchPlatformCount, c.oneTouch);
        EXPECT_EQ(tile->onOffPlatformCount, c.onOff);
        // Build makes a new holder for the next type, so this level goes first. The pointer is
        // stale until Build sets it again.
        rt->DestroyImmediate(holder);
    }
}

TEST_F(LevelBuilderTest, FloatingPlatformsThrowersAndBoxTargetsAreWired) {
    engine::GameObject* level = Build(R"({
        "tiles": [{"type": "GroundBoxThrow", "at": [0, 0], "length": 8,
                   "throwers": [{"x": 2, "height": 5, "duration": 0.8, "speed": 150}, {"x": 6}]}],
        "objects": [
          {"template": "world/MovingPlatformAir", "at": [20, 1], "travel": [20, 27]},
          {"template": "world/MovingPlatformAir", "at": [40, 1], "travel": [30, 23]},
          {"template": "world/Box3D", "at": [50, 0.7], "targets": [{"target": "Gate", "maxScale": 6,
                                                                    "targetScale": "HEIGHT"}]},
          {"template": "world/BoxTargetBlock", "id": "Gate", "at": [55, 0], "scale": [2, 0.5]}]})");
    auto* ground = level->GetComponentInChildren<Game::GroundBoxThrow>(true);
    ASSERT_EQ(ground->boxThrows.size(), 2u);
    auto* first = ground->boxThrows[0]->GetComponent<Game::BoxThrow>();
    EXPECT_EQ(first->transform().position(), Vector3(2, 5, 0));
    EXPECT_FLOAT_EQ(first->duration, 0.8f);
    EXPECT_FLOAT_EQ(first->speed, 150);
    // This thrower gives just its x, so its speed is a default; the tile's list must hold the same
    // value as the thrower itself.
    EXPECT_FLOAT_EQ(ground->boxThrows[1]->GetComponent<Game::BoxThrow>()->speed, ground->speeds[1]);

    // Markers: the right-hand one is where the platform's right end stops.
    auto air = level->GetComponentsInChildren<Game::MovingPlatformAir>(true);
    ASSERT_EQ(air.size(), 2u);
    // Travel gives the platform's left edge, from 20 to 27, and the right-hand marker is moved on
    // by the platform's width: 27 + 3 = 30.
    EXPECT_FLOAT_EQ(air[0]->pointA->transform().position().x, 20);
    EXPECT_FLOAT_EQ(air[0]->pointB->transform().position().x, 30);
    // With travel from 30 to 23 the first end is the right-hand one, so here pointA gets the extra
    // 3 and pointB stays at 23.
    EXPECT_FLOAT_EQ(air[1]->pointA->transform().position().x, 33);
    EXPECT_FLOAT_EQ(air[1]->pointB->transform().position().x, 23);

    auto* box = level->GetComponentInChildren<Game::Box3D>(true);
    ASSERT_EQ(box->targetObjects.size(), 1u);
    // The target is named by id and must be bound to the object in this level. Gate is described
    // after the box, so an id may refer to an object further down the list.
    EXPECT_EQ(box->targetObjects[0].target.get(), &Child(level, "Gate")->gameObject());
    EXPECT_EQ(box->targetObjects[0].targetScale, Game::TargetScale::HEIGHT);
    EXPECT_FLOAT_EQ(box->targetObjects[0].maxScale, 6);
    EXPECT_EQ(Child(level, "Gate")->localScale(), Vector3(2, 0.5f, 1));
}

TEST_F(LevelBuilderTest, ColumnsHangOverTheirTileAndPendulumsLayOutTheirStick) {
    engine::GameObject* level =
        Build(R"({"tiles": [{"type": "GroundDeathCoulumn", "at": [10, 2], "length": 12,
        "columns": [{"x": 3, "length": 2, "height": 5, "wait": 0.5, "down": 40, "back": 8},
                    {"x": 8, "height": 4}]}],
        "objects": [{"template": "traps/DeathPendulum", "at": [30, 8],
                     "fields": {"DeathPendulum": {"stickLenght": 5}}}]})");
    auto* tile = level->GetComponentInChildren<Game::GroundDeathCoulumn>(true);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->deathCoulumnCount, 2);
    EXPECT_EQ(tile->heights, (std::vector<int>{5, 4}));
    // One entry per column in the order described; the second gives no length and gets 1.
    EXPECT_EQ(tile->lenghts, (std::vector<int>{2, 1}));
    ASSERT_EQ(tile->deathCoulumns.size(), 2u);
    auto* column = tile->deathCoulumns[0]->GetComponent<Game::DeathCoulumn>();
    // Tile (10, 2) plus x 3 and height 5. The target lies straight below at the tile's y of 2, so
    // the column has 5 units to fall.
    EXPECT_EQ(column->transform().position(), Vector3(13, 7, 0));
    EXPECT_EQ(column->targetPoint->transform().position(), Vector3(13, 2, 0)) << "strikes the tile's ground";
    EXPECT_FLOAT_EQ(column->waitTime, 0.5f);
    // The exact count also shows that no stakes of another head width were left beside the new
    // ones.
    EXPECT_EQ(column->stakeGenerator->stakesParent->transform().childCount(), 3)
        << "a head two wide, built anew";
    // This is a stored copy of a position, so it has to be set to match where the head ends up
    // once the column is placed.
    EXPECT_EQ(column->pistonHeadStartPoint, column->stakeGenerator->transform().position());
    auto* pendulum = level->GetComponentInChildren<Game::DeathPendulum>(true);
    ASSERT_NE(pendulum, nullptr);
    // The stick is 5 long and hangs straight down from (30, 8), so the head is at 8 - 5 = 3.
    EXPECT_EQ(pendulum->head->transform().position(), Vector3(30, 3, 0));
    EXPECT_FLOAT_EQ(pendulum->stick->transform().localScale().y, 5);
}
// Descriptions are read strictly: a key the builder does not know is refused rather than dropped,
// and names and paths are checked with their JSON path.
TEST_F(LevelBuilderTest, UnknownKeysAndBadNamesAreRefusedWithTheirPath) {
    // The path ends in the faulty key even when that key is absent: a tile without a type is
    // reported at /tiles/0/type. Type and template names pick content, so one that climbs out with
    // .. or starts at the file system's root is refused.
    const RefusedCase cases[] = {
        {"misspelt top key", R"({"nmae": "Level 00"})", "/nmae"},
        {"name not a string", R"({"name": 5})", "/name"},
        {"misspelt tile key", R"({"tiles": [{"type": "GroundEmpty", "at": [0, 0], "lenght": 8}]})",
         "/tiles/0/lenght"},
        {"tile without a type", R"({"tiles": [{"at": [0, 0]}]})", "/tiles/0/type"},
        {"type not a string", R"({"tiles": [{"type": 3, "at": [0, 0]}]})", "/tiles/0/type"},
        {"type outside the content", R"({"tiles": [{"type": "../../outside", "at": [0, 0]}]})",
         "/tiles/0/type"},
        {"misspelt stake key",
         R"({"tiles": [{"type": "GroundStake", "at": [0, 0], "stakes": [{"x": 1, "kind": "AUTO_HIDE"}]}]})",
         "/tiles/0/stakes/0/kind"},
        {"object without a template", R"({"objects": [{"at": [1, 1]}]})", "/objects/0/template"},
        {"misspelt object key", R"({"objects": [{"template": "world/Gold", "at": [1, 1], "colour": 1}]})",
         "/objects/0/colour"},
        {"template outside the content", R"({"objects": [{"template": "/etc/passwd", "at": [1, 1]}]})",
         "/objects/0/template"},
    };
    // An exception of another type is not caught here and would end the test, skipping the cases
    // after it.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            LevelBuilder().Build(Json::parse(c.description), "Level 99.json");
            ADD_FAILURE() << "built";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "Level 99.json");
            EXPECT_EQ(e.path(), c.path) << e.what();
        }
    }
}
