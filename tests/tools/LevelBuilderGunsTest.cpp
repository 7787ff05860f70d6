// The level generator builds gun tiles and placed objects as their descriptions say, and refuses
// descriptions it cannot build with the file and JSON path of the fault.
#include "tools/levelgen/LevelBuilder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/GameTypes.h"
#include "game/enemies/SpearGun.h"
#include "game/enemies/WallGun.h"
#include "game/world/GroundSpearGun.h"
#include "game/world/GroundWallGun.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Json;
using engine::Vector3;

// Feeds level descriptions to LevelBuilder and checks where guns and their parts end up, and which
// faults are reported. Build takes a description the whole way: JSON text to saved level, to
// Template, to objects under an inactive holder in the fixture's Runtime, whose components and
// world positions the tests then read. Fault stops after the builder and gives back the error
// text. SetUp registers the types and sets the content directory before either helper runs.
class GunLevelBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and outlives the fixture, so the physics types are added just
        // once, not again for the next test.
        if (!registry.Has("Rigidbody")) engine::RegisterPhysicsTypes(registry);
        // The environment variable wins over the directory compiled in, so the tests can run
        // against another copy of the content.
        const char* dir = std::getenv("NORIX_CONTENT_DIR");
        engine::ContentPaths::SetContentDir(dir ? dir : NORIX_SOURCE_CONTENT);
        engine::Resources::ClearCache();
        engine::Log::SetConsole(false);
        rt = std::make_unique<engine::Runtime>();
    }
    // Ends the level's objects before the template they were made from. Left to the destructor,
    // the template would go first, as it is declared later.
    void TearDown() override { rt.reset(); }

    // Builds the description and brings the saved level back to life, asleep, for inspection.
    engine::GameObject* Build(const std::string& description) {
        Json saved = LevelBuilder().Build(Json::parse(description), "test.json");
        level = std::make_unique<engine::Template>(engine::Template::Parse(saved, "test"));
        engine::GameObject* holder = rt->CreateObject("Holder");
        // Has to come before Instantiate, so that the level is created under a parent that is
        // already inactive.
        holder->SetActive(false);
        return level->Instantiate(&holder->transform());
    }
    static Vector3 At(engine::GameObject& root, const std::string& path) {
        engine::Transform* t = root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        // The failure is already recorded; returning the origin lets the test go on without
        // following a null pointer.
        return t ? t->position() : Vector3(0, 0, 0);
    }
    // The JSON path of the fault, or "" when the description was built.
    static std::string Fault(const std::string& description) {
        try {
            LevelBuilder().Build(Json::parse(description), "bad.json");
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }

    std::unique_ptr<engine::Runtime> rt;
    std::unique_ptr<engine::Template> level;
};

} // namespace

TEST_F(GunLevelBuilderTest, AWallGunPitPutsItsGunOnTheWallItFiresAwayFrom) {
    struct Case {
        const char* direction;
        float gunX, boardX;
    } cases[] = {{"LEFT", 16, 11}, {"RIGHT", 11, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        engine::GameObject* root =
            Build(R"({"name": "L", "tiles": [{"type": "GroundWallGun", "at": [10, 2],
            "fields": {"inLenght": 1, "centerLenght": 5, "outLenght": 2, "centerDepth": 3,
                       "wallGunTargetDirection": ")" +
                  std::string(c.direction) + R"(", "wallGunBulletSpeed": 6, "wallGunRepeatTime": 1.5}}]})");
        engine::GameObject& tile = root->transform().GetChild(0)->gameObject();
        auto* ground = tile.GetComponent<Game::GroundWallGun>();
        ASSERT_NE(ground, nullptr);
        // In, sunken centre and out side by side, the centre's top at the pit floor.
        EXPECT_EQ(ground->groundIn->transform().position(), Vector3(10.5f, -8, 0));
        // The pit is 3 deep, so the centre keeps 17 of the 20 units: its top is at 2 - 3 = -1 and
        // its middle at -1 - 8.5 = -9.5.
        EXPECT_EQ(ground->groundCenter->transform().position(), Vector3(13.5f, -9.5f, 0));
        EXPECT_EQ(ground->groundCenter->transform().localScale(), Vector3(5, 17, 2));
        EXPECT_EQ(ground->groundOut->transform().position(), Vector3(17, -8, 0));
        auto* gun = ground->wallGun->GetComponent<Game::WallGun>();
        // LEFT puts the gun on the right wall at 16 and the board on the left one at 11. The gun
        // sits half a unit above the pit floor at -1.
        EXPECT_EQ(gun->transform().position(), Vector3(c.gunX, -0.5f, 0));
        EXPECT_NEAR(ground->wallGunTargetBoard->transform().position().x, c.boardX, 0.06f);
        EXPECT_EQ(engine::EnumName(gun->bulletDirection), std::string(c.direction));
        EXPECT_FLOAT_EQ(gun->bulletSpeed, 6);
        EXPECT_FLOAT_EQ(gun->repeatTime, 1.5f);
        // The root's parent is the holder, so this clears the whole level before the next
        // direction is built.
        engine::Runtime::Current().DestroyImmediate(&root->transform().parent()->gameObject());
    }
}

TEST_F(GunLevelBuilderTest, ASpearGunTileRecordsEachGunItHangs) {
    engine::GameObject* root = Build(R"({"name": "L", "tiles": [{"type": "GroundSpearGun", "at": [20, 1],
        "length": 8, "spearGuns": [{"x": 2, "height": 4, "delay": 0.5, "duration": 1.5, "speed": 12},
                                   {"x": 6, "height": 3}]}]})");
    auto* ground = root->transform().GetChild(0)->gameObject().GetComponent<Game::GroundSpearGun>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->spearGunCount, 2);
    // The lists run in parallel, one entry per gun in the order described. The second gun gives no
    // delay, duration or speed and gets 0, 2 and 10.
    EXPECT_EQ(ground->heights, (std::vector<int>{4, 3}));
    EXPECT_EQ(ground->delays, (std::vector<float>{0.5f, 0}));
    EXPECT_EQ(ground->durations, (std::vector<float>{1.5f, 2}));
    EXPECT_EQ(ground->bulletSpeeds, (std::vector<float>{12, 10}));
    ASSERT_EQ(ground->spearGuns.size(), 2u);
    auto* first = ground->spearGuns[0]->GetComponent<Game::SpearGun>();
    // Tile (20, 1) plus x 2 and height 4.
    EXPECT_EQ(first->transform().position(), Vector3(22, 5, 0));
    EXPECT_FLOAT_EQ(first->delay, 0.5f);
    EXPECT_FLOAT_EQ(first->duration, 1.5f);
    EXPECT_FLOAT_EQ(first->bulletSpeed, 12);
    EXPECT_EQ(ground->spearGuns[1]->transform().position(), Vector3(26, 4, 0));
}

TEST_F(GunLevelBuilderTest, AnObjectCanBeTurnedAndItsChildrenMoved) {
    engine::GameObject* root = Build(R"({"name": "L", "objects": [{"template": "enemies/LaserHead",
        "at": [30, 8], "rotation": -90, "place": {"Point A": [-4, 0], "Point B": [5, 1]}}]})");
    engine::GameObject& head = root->transform().GetChild(0)->gameObject();
    // Turned a quarter clockwise: its beam, along its negative up axis, points left.
    EXPECT_NEAR(head.transform().up().x, 1, 1e-5f);
    // The children move in the object's own turned frame: local (x, y) lands at world (y, -x) from it.
    EXPECT_LT(glm::length(At(head, "Point A") - Vector3(30, 12, 0)), 1e-4f);
    // Point B's (5, 1) turns into (1, -5), and added to (30, 8) that gives (31, 3).
    EXPECT_LT(glm::length(At(head, "Point B") - Vector3(31, 3, 0)), 1e-4f);
}

TEST_F(GunLevelBuilderTest, DescriptionsItCannotBuildAreRefusedWithTheirPath) {
    // The path stops at the tile where two values clash: height 3 less centerDepth 3 would leave
    // the centre no ground at all.
    struct Case {
        const char* name;
        const char* description;
        const char* path;
    } cases[] = {
        {"spear gun off its whole units",
         R"({"tiles": [{"type": "GroundSpearGun", "at": [0, 0], "spearGuns": [{"x": 2, "height": 2.5}]}]})",
         "/tiles/0/spearGuns/0"},
        {"spear gun that cannot fall",
         R"({"tiles": [{"type": "GroundSpearGun", "at": [0, 0], "spearGuns": [{"x": 2, "speed": 0}]}]})",
         "/tiles/0/spearGuns/0"},
        {"spear guns on another tile",
         R"({"tiles": [{"type": "GroundEmpty", "at": [0, 0], "spearGuns": [{"x": 2}]}]})",
         "/tiles/0/spearGuns"},
        {"pit deeper than its ground",
         R"({"tiles": [{"type": "GroundWallGun", "at": [0, 0], "height": 3, "fields": {"centerDepth": 3}}]})",
         "/tiles/0"},
        {"placing a child the object lacks",
         R"({"objects": [{"template": "enemies/WallGun", "at": [0, 0], "place": {"Barrel": [1, 0]}}]})",
         "/objects/0/place/Barrel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string fault = Fault(c.description);
        EXPECT_NE(fault.find("bad.json"), std::string::npos) << fault;
        // The path is matched as a part of the message, so /tiles/0/spearGuns is also found within
        // /tiles/0/spearGuns/0. If the description was built, the text is empty and both searches
        // fail.
        EXPECT_NE(fault.find(c.path), std::string::npos) << fault;
    }
}
