/*
 * Checks the ground tile templates and components: how each solid block is wired, which values a
 * new component starts with, and which content keys a type reads. The tests instantiate templates
 * through the fixture, add bare components to an object, or parse small JSON trees, then read the
 * component's fields. Two case tables drive the wiring and key tests, with SCOPED_TRACE naming the
 * row that failed. Tiles that build a part, such as a death square, need a frame before it is
 * read. One test plays the first level until Norix dies.
 */
#include "tests/game/player/NorixFixture.h"

#include "game/enemies/DeathSquare.h"
#include "game/traps/StakeGenerator.h"
#include "game/world/GroundBlock.h"
#include "game/world/GroundBoxThrow.h"
#include "game/world/GroundDarkMud.h"
#include "game/world/GroundDeathCoulumn.h"
#include "game/world/GroundDeathSquare.h"
#include "game/world/GroundEmpty.h"
#include "game/world/GroundRobotThorn.h"
#include "game/world/GroundSaliva.h"
#include "game/world/GroundSpearGun.h"
#include "game/world/GroundStake.h"
#include "game/world/GroundWallGun.h"
#include "game/world/GroundWater.h"
#include "game/world/Roof.h"

#include <functional>

using namespace playertest;

namespace {

// Pairs a template path with a way to reach its block. A plain member pointer would not do,
// because the tiles hold the block under different names: groundCore, groundCenter, groundIn or
// groundOut.
struct TileCase {
    const char* path;
    // The tile component is there and its solid block is wired.
    std::function<engine::GameObject*(engine::GameObject&)> groundCore;
};

// Gives null both when T is missing and when its block was never wired, so the caller's single
// null check covers both. T must have a groundCore pointer; the other tiles bring their own
// lambda.
template <class T> engine::GameObject* CoreOf(engine::GameObject& go) {
    T* tile = go.GetComponent<T>();
    return tile ? tile->groundCore.get() : nullptr;
}

} // namespace

TEST_F(NorixFixture, EveryTileTemplateCarriesItsTileAndASolidGroundBlock) {
    const TileCase cases[] = {
        {"world/GroundEmpty", CoreOf<Game::GroundEmpty>},
        {"world/GroundStake", CoreOf<Game::GroundStake>},
        {"world/GroundDeathCoulumn", CoreOf<Game::GroundDeathCoulumn>},
        {"world/GroundSpearGun", CoreOf<Game::GroundSpearGun>},
        {"world/GroundBoxThrow", CoreOf<Game::GroundBoxThrow>},
        {"world/GroundSaliva", CoreOf<Game::GroundSaliva>},
        {"world/GroundRobotThorn", CoreOf<Game::GroundRobotThorn>},
        {"world/GroundDeathSquare", CoreOf<Game::GroundDeathSquare>},
        {"world/Roof", CoreOf<Game::Roof>},
        {"world/GroundWallGun",
         [](engine::GameObject& go) {
             auto* tile = go.GetComponent<Game::GroundWallGun>();
             return tile ? tile->groundCenter.get() : nullptr;
         }},
        {"world/GroundWater",
         [](engine::GameObject& go) {
             auto* tile = go.GetComponent<Game::GroundWater>();
             return tile ? tile->groundIn.get() : nullptr;
         }},
        {"world/GroundDarkMud",
         [](engine::GameObject& go) {
             auto* tile = go.GetComponent<Game::GroundDarkMud>();
             return tile ? tile->groundOut.get() : nullptr;
         }},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.path);
        // The instances pile up at the origin and stay there. That does not matter here, as the
        // checks read parentage, layer and collider settings, not where bodies come to rest.
        engine::GameObject* tile = Instance(c.path, {0, 0, 0});
        ASSERT_NE(tile, nullptr);
        engine::GameObject* core = c.groundCore(*tile);
        ASSERT_NE(core, nullptr);
        EXPECT_TRUE(core->transform().IsChildOf(tile->transform()));
        // The index is looked up by name, so reordering the project's layers does not break the
        // check.
        EXPECT_EQ(core->layer, rt->project().LayerIndex("Ground"));
        auto* box = core->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // A trigger only reports overlaps and would let a body fall through the tile.
        EXPECT_FALSE(box->isTrigger());
    }
}

// Pins the values a component has straight after AddComponent, with no template applied and no
// Frames call in between. All the tiles share one object, so each is read through the pointer its
// own AddComponent returned; a lookup by a shared base type could find another tile.
TEST_F(NorixFixture, TileDefaultsAreTheDesignersStartingValues) {
    engine::GameObject* go = rt->CreateObject("Tiles");
    auto* stake = go->AddComponent<Game::GroundStake>();
    EXPECT_EQ(stake->stakeLenghts, std::vector<int>({0, 0, 0}));
    EXPECT_EQ(stake->autoHideTypeLenghtMax, 8);
    auto* columns = go->AddComponent<Game::GroundDeathCoulumn>();
    EXPECT_EQ(columns->deathSpeeds, std::vector<float>({50, 50, 50}));
    EXPECT_FLOAT_EQ(columns->waitTimeMin, 0.6f);
    auto* saliva = go->AddComponent<Game::GroundSaliva>();
    EXPECT_EQ(saliva->waitTimes.size(), 4u);
    auto* wall = go->AddComponent<Game::GroundWallGun>();
    EXPECT_EQ(wall->wallGunTargetDirection, Constants::Directions::LEFT);
    auto* square = go->AddComponent<Game::GroundDeathSquare>();
    EXPECT_EQ(square->deathSquareType, Game::DeathSquareType::AUTO_MOVE);
    EXPECT_EQ(square->groundLenght, 8);
    EXPECT_EQ(go->AddComponent<Game::GroundEmpty>()->groundLenght, 3);
    EXPECT_EQ(go->AddComponent<Game::Roof>()->stakeLenght, 1);
    // The two pool tiles share their fields but not their pool widths.
    auto* pool = go->AddComponent<Game::GroundWater>();
    EXPECT_EQ(pool->centerLenght, 8);
    EXPECT_EQ(pool->centerLenghtMax, 12);
    EXPECT_EQ(pool->centerLenghtPlatformTypeMovingPlatformMax, 18);
    auto* mud = go->AddComponent<Game::GroundDarkMud>();
    EXPECT_EQ(mud->centerLenght, 2);
    EXPECT_EQ(mud->centerLenghtMax, 4);
    EXPECT_EQ(mud->centerLenghtPlatformTypeNoneMax, 4);
    EXPECT_EQ(mud->centerLenghtPlatformTypeMovingPlatformMin, 5);
    EXPECT_EQ(mud->centerLenghtPlatformTypeMovingPlatformMax, 11);
    EXPECT_EQ(mud->groundHeight, 20);
    EXPECT_EQ(mud->onDuration, std::vector<float>({1, 1, 1}));
    EXPECT_EQ(mud->delays, std::vector<float>({0, 0, 0}));
    EXPECT_EQ(mud->darkMudType, Game::DarkMudType::NONE);
}

TEST_F(NorixFixture, AuthoringRangesThatContradictTheTileChangeNothing) {
    // A tile whose length lies outside its own authoring range: the stored square and points win.
    engine::GameObject* go = Instance("world/GroundDeathSquare", {0, 0, 0});
    auto* tile = go->GetComponent<Game::GroundDeathSquare>();
    // These fields are set before the first frame, so the tile already has the contradicting range
    // and the new speed when its square is checked.
    tile->lenghtMin = 20;
    tile->lenghtMax = 30;
    tile->speed = 4;
    Frames(1);
    Game::DeathSquare* square = tile->CreatedDeathSquare();
    ASSERT_NE(square, nullptr);
    // The turning points lie 4 units apart, at x = 2 and x = 6, although the range asks for at
    // least 20.
    EXPECT_EQ(square->moveTargetRight.x, 6);
    EXPECT_EQ(square->moveTargetLeft.x, 2);
    EXPECT_FLOAT_EQ(square->moveSpeed, 4);
}

TEST_F(NorixFixture, TheFirstLevelStandsAndItsFirstStakesKillARunningPlayer) {
    NorixPanelsRecorder* panels = AddPanels();
    engine::GameObject* level = Instance("levels/Normal/Level 00", {0, 0, 0});
    ASSERT_NE(level, nullptr);
    Frames(1);
    // Each death-square tile has made its square; the stored stake rows stand.
    auto tiles = level->GetComponentsInChildren<Game::GroundDeathSquare>();
    ASSERT_FALSE(tiles.empty());
    for (auto* tile : tiles)
        EXPECT_NE(tile->CreatedDeathSquare(), nullptr);
    EXPECT_FALSE(level->GetComponentsInChildren<Game::StakeGenerator>().empty());

    // Norix joins only after the level has run a frame and its tiles have made their squares.
    Game::Norix* norix = SpawnNorix({0, 1, 0});
    // He must start on the ground, so that the death below comes from running and not from a fall
    // at the start.
    ASSERT_TRUE(norix->movement->isGrounded);
    Send({engine::InputEvent::KeyDown(engine::Key::Right)});
    // Stops at the death or after 300 frames, which is 5 seconds at 60 frames a second. The check
    // that follows tells the two apart.
    FramesUntil([&] { return norix->IsDeath; }, 300);
    EXPECT_TRUE(norix->IsDeath);
    // Exactly one panel: a death reported twice would fail here.
    EXPECT_EQ(panels->deathPanels, 1);
}

// The block, height and length live once in the tiles' shared base; each tile reads exactly the keys
// its content carries and refuses the others.
TEST_F(NorixFixture, EachTileReadsTheSharedGroundKeysItCarriesIntoTheSharedBase) {
    // One row for each tile type. The flags say whether the type registers groundHeight and
    // groundLenght as content keys. defaultLength is what the base field holds when content gives
    // no length; it applies even to types without the key, which show 0.
    struct Case {
        const char* type;
        bool height, length;
        int defaultLength;
    };
    const Case cases[] = {
        {"GroundEmpty", true, true, 3},
        {"GroundDeathSquare", true, true, 8},
        {"GroundRobotThorn", false, true, 8},
        {"GroundStake", true, false, 0},
        {"GroundDeathCoulumn", true, false, 0},
        {"GroundSpearGun", true, false, 0},
        {"GroundBoxThrow", false, false, 0},
        {"GroundSaliva", false, false, 0},
        {"Roof", true, true, 0},
    };
    auto& registry = engine::ComponentRegistry::Global();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const engine::TypeInfo* type = registry.Find(c.type);
        ASSERT_NE(type, nullptr);
        EXPECT_NE(type->FindField("groundCore"), nullptr);
        EXPECT_EQ(type->FindField("groundHeight") != nullptr, c.height);
        EXPECT_EQ(type->FindField("groundLenght") != nullptr, c.length);

        nlohmann::json component = {{"type", c.type}, {"groundCore", {{"ref", "Core"}}}};
        // Written only for types that register the key. The value 7 differs from the default of
        // 20, so a key that was accepted but not stored would show up below.
        if (c.height) component["groundHeight"] = 7;
        // The extra braces around the child make a list holding one object. Its name must match
        // the "ref" above for groundCore to resolve to it.
        nlohmann::json tree = {
            {"name", "Tile"}, {"components", {component}}, {"children", {{{"name", "Core"}}}}};
        engine::GameObject* tile = engine::Template::Parse(tree, c.type).Instantiate();
        ASSERT_NE(tile, nullptr);
        // Looked up by the base type, so the same three checks serve every row.
        auto* block = tile->GetComponent<Game::GroundBlock>();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->groundCore.get(), &tile->transform().Find("Core")->gameObject());
        // Types without the height key keep the base's 20. GroundStake reads 7, while GroundSaliva
        // stays at 20.
        EXPECT_EQ(block->groundHeight, c.height ? 7 : 20);
        EXPECT_EQ(block->groundLenght, c.defaultLength);

        if (!c.length) {
            nlohmann::json stray = {{"name", "Tile"},
                                    {"components", {{{"type", c.type}, {"groundLenght", 4}}}}};
            // The refusal comes from Parse itself, before anything is instantiated.
            EXPECT_THROW(engine::Template::Parse(stray, c.type), engine::ContentError);
        }
    }
}
