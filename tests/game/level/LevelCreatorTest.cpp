/*
 * Checks how a level template is found and built, and what happens when that fails. The difficulty
 * and level number give a path; a missing template falls back to the Normal folder, while one that
 * exists but is broken is reported as an error. The fallback test calls CreateLevel itself,
 * whereas the other scene tests let the scene start the level during the first frames. Templates,
 * progress and switches therefore have to be set before those frames run.
 */
#include "game/core/Scenes.h"
#include "game/enemies/Enemy.h"
#include "game/player/Norix.h"
#include "tests/game/level/LevelFixture.h"

using namespace gametest;
using Constants::DifficultyLevel;

namespace {

struct PathCase {
    DifficultyLevel difficulty;
    int level;
    const char* path;
};

TEST(LevelTemplatePath, FolderByDifficultyAndTwoDigitNumber) {
    // One-digit numbers are padded, so 7 becomes 07 while 42 stays as it is. NONE has no folder of
    // its own and shares Normal's.
    const PathCase cases[] = {
        {DifficultyLevel::VERY_EASY, 7, "levels/Very Easy/Level 07"},
        {DifficultyLevel::EASY, 0, "levels/Easy/Level 00"},
        {DifficultyLevel::NORMAL, 42, "levels/Normal/Level 42"},
        {DifficultyLevel::HARD, 3, "levels/Hard/Level 03"},
        {DifficultyLevel::NONE, 5, "levels/Normal/Level 05"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Game::LevelCreator::TemplatePath(c.difficulty, c.level), c.path);
}

class LevelCreatorTest : public LevelFixture {};

struct FallbackCase {
    DifficultyLevel difficulty;
    int level;
    const char* rootName; // the level template that is played
};

// The root names differ per file, so the name of the created root tells which template was loaded.
// Level 5 exists in both folders to show that Hard wins when it is there, and level 3 only in
// Normal to force the fallback.
TEST_F(LevelCreatorTest, AMissingDifficultyTemplateFallsBackSilentlyToNormal) {
    WriteLevel("levels/Normal/Level 03", "Normal 03");
    WriteLevel("levels/Normal/Level 05", "Normal 05");
    WriteLevel("levels/Hard/Level 05", "Hard 05");
    WriteLevel("levels/Normal/Level 42", "Normal 42");
    const FallbackCase cases[] = {
        {DifficultyLevel::HARD, 3, "Normal 03"},
        {DifficultyLevel::HARD, 5, "Hard 05"},
        {DifficultyLevel::NONE, 5, "Normal 05"},
        {DifficultyLevel::NORMAL, 42, "Normal 42"},
    };
    BuildScene(false);
    for (const FallbackCase& c : cases) {
        // The difficulty is changed between calls on the same creator, so CreateLevel has to look
        // it up afresh each time.
        Settings().RemoteConfigs().DIFFICULTY = c.difficulty;
        ASSERT_TRUE(creator->CreateLevel(c.level));
        ASSERT_TRUE(creator->levelInfo);
        EXPECT_EQ(creator->levelInfo->gameObject().name, c.rootName);
        // The save control has to belong to the level just built, not to the one destroyed in the
        // previous round.
        EXPECT_EQ(creator->levelSaveControl.get(),
                  creator->levelInfo->GetComponent<Game::LevelSaveControl>());
        creator->DestroyCurrentLevel();
        Frames(1);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelCreatorTest, ALevelMissingEvenInNormalLogsItsPathAndTellsTheApp) {
    std::vector<std::string> missing;
    Game::LevelCreator::onLevelFailed = [&](const std::string& path) { missing.push_back(path); };
    Settings().RemoteConfigs().DIFFICULTY = DifficultyLevel::HARD;
    Progress().SelectedLevel = 42;
    BuildScene();
    Frames(3);
    // Neither folder has level 42. The path reported is the Normal one, the last that was tried,
    // and it is reported once although three frames run.
    EXPECT_EQ(missing, std::vector<std::string>{"levels/Normal/Level 42"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("levels/Normal/Level 42"), std::string::npos);
    EXPECT_EQ(creator->NorixDark(), nullptr); // no player without a level
    EXPECT_EQ(engine::FindObjectOfType<Game::LevelInfo>(), nullptr);
}

struct BrokenLevel {
    const char* name;
    const char* json; // the Hard version of level 7; a good Normal one is beside it
    const char* error;
};

// The rows go from text that cannot be parsed to valid JSON of the wrong shape. 1e400 is
// well-formed JSON but beyond the range of a double, which ends near 1.8e308.
const BrokenLevel kBrokenLevels[] = {
    {"NotJson", "{", "could not be loaded"},
    {"NumberOverflow", R"({"name": "L", "position": [1e400, 0, 0]})", "could not be loaded"},
    {"ChildNameNotAString", R"({"name": "L", "children": [{"name": 12}]})", "could not be loaded"},
    {"NoLevelInfo", R"({"name": "L"})", "has no LevelInfo on its root"},
    {"AScene", R"({"objects": []})", "is a scene, not a level"},
};

// A level that is there but broken is an error that reaches the app; the game does not quietly play
// another version of it.
TEST_F(LevelCreatorTest, ABrokenLevelIsAnErrorNotAFallback) {
    WriteLevel("levels/Normal/Level 07", "Normal 07");
    std::string huge = R"({"name": "L", "components": [{"type": "LevelInfo"}], "children": [{})";
    // The text already holds one child, so the loop brings the children to MAX_LEVEL_OBJECTS. With
    // the root that is 5000 + 1 = 5001, one over the limit. The root has its LevelInfo, so the
    // object count is what gets this level refused.
    for (int n = 1; n < Game::LevelCreator::MAX_LEVEL_OBJECTS; ++n)
        huge += ", {}";
    huge += "]}";
    std::vector<BrokenLevel> cases(std::begin(kBrokenLevels), std::end(kBrokenLevels));
    // The row keeps a pointer into huge, so that string must stay unchanged and alive until the
    // loop is over. The expected text spells out the limit and has to follow MAX_LEVEL_OBJECTS if
    // that changes.
    cases.push_back({"TooManyObjects", huge.c_str(), "holds more than 5000 objects"});
    for (const BrokenLevel& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round rewrites the same path, so a template cached from the round before must not
        // be served again.
        engine::Resources::ClearCache();
        Write("levels/Hard/Level 07", c.json);
        std::vector<std::string> failed;
        Game::LevelCreator::onLevelFailed = [&](const std::string& path) { failed.push_back(path); };
        Settings().RemoteConfigs().DIFFICULTY = DifficultyLevel::HARD;
        Progress().SelectedLevel = 7;
        errors.clear();
        BuildScene();
        Frames(3);
        // The Hard path is the one reported although a good Normal level 7 exists, which shows
        // that no fallback took place.
        EXPECT_EQ(failed, std::vector<std::string>{"levels/Hard/Level 07"});
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find(c.error), std::string::npos) << errors.back();
        EXPECT_EQ(engine::FindObjectOfType<Game::LevelInfo>(), nullptr);
        // The creator goes before the next round builds its own scene, so two of them never run
        // side by side.
        engine::Destroy(&creator->gameObject());
        Frames(1);
    }
}

TEST_F(LevelCreatorTest, WithoutAnAppHookAMissingLevelReturnsToTheMenu) {
    Progress().SelectedLevel = 42;
    BuildScene();
    Frames(2);
    EXPECT_EQ(rt->activeSceneIndex(), static_cast<int>(Constants::Scenes::MENU));
    // Levels are numbered from zero inside the game and from one for the player, so level 42 is
    // shown as 43.
    EXPECT_EQ(Game::LevelCreator::TakeFailureMessage(), "Level 43 could not be loaded") << "for the menu";
    EXPECT_EQ(Game::LevelCreator::TakeFailureMessage(), "") << "told once";
}

TEST_F(LevelCreatorTest, PlayLevelCreatesThePlayerAtTheStartAndCountsThePlay) {
    WriteLevel("levels/Normal/Level 00", "Level");
    RecordingPanels* panels = nullptr;
    BuildScene();
    // The panels are added after the scene is built but before its first frame, in which the level
    // start makes the calls counted below.
    panels = AddPanels();
    int plays = Progress().TotalPlay();
    Frames(1);
    EXPECT_EQ(Progress().TotalPlay(), plays + 1);
    auto* norix = dynamic_cast<Game::Norix*>(creator->NorixDark());
    ASSERT_NE(norix, nullptr);
    EXPECT_EQ(norix->transform().position(), engine::Vector3(0, 0.5f, 0));
    // The start position doubles as the first return point, so a restore has a place to go before
    // any save point is reached.
    EXPECT_EQ(creator->levelSaveControl->savedPosition, engine::Vector3(0, 0.5f, 0));
    EXPECT_FALSE(Settings().IsLevelFirstStart);
    for (const char* call : {"SetStones", "SetContinueOn(true)", "ShowPanelButtons(true)",
                             "ShowLevelTextAnimation", "ShowFadeScreen"})
        EXPECT_EQ(panels->Count(call), 1) << call;
}

TEST_F(LevelCreatorTest, ThePlayerStartsAtTheStartPointWhenAsked) {
    WriteLevel("levels/Normal/Level 00", "Level");
    BuildScene();
    engine::GameObject* start = rt->CreateObject("Start");
    start->transform().SetPosition({-4, 2, 0});
    // The creator reads these two fields when it creates the player in the first frame. Set any
    // later, they would leave him at the default (0, 0.5, 0).
    creator->startPoint = start;
    creator->isCreateAtStartPoint = true;
    Frames(1);
    ASSERT_NE(creator->NorixDark(), nullptr);
    EXPECT_EQ(dynamic_cast<Game::Norix*>(creator->NorixDark())->transform().position(),
              engine::Vector3(-4, 2, 0));
}

struct GoldCase {
    int selected, current;
    size_t goldLeft;
};

TEST_F(LevelCreatorTest, AReplayedLevelLosesItsGoldBeforeTheFirstFrame) {
    WriteLevel("levels/Normal/Level 05", "Level 5",
               R"({"name": "Gold A", "components": [{"type": "Gold"}]},
                  {"name": "Row", "children": [{"name": "Gold B", "components": [{"type": "Gold"}]}]})");
    WriteLevel("levels/Normal/Level 09", "Level 9", R"({"name": "Gold", "components": [{"type": "Gold"}]})");
    // Level 5 lies below the current level 9, so it counts as a replay and loses both pieces, the
    // nested one included. Level 9 is the current level itself and keeps its one piece.
    const GoldCase cases[] = {{5, 9, 0}, {9, 9, 1}};
    for (const GoldCase& c : cases) {
        ASSERT_TRUE(rt);
        Progress().SelectedLevel = c.selected;
        Progress().Data().CURRENT_LEVEL = c.current;
        BuildScene();
        Frames(1);
        EXPECT_EQ(creator->levelInfo->ComponentsOfType("Gold").size(), c.goldLeft) << "level " << c.selected;
        Start(); // a fresh scene for the next case
    }
}

// Adds nothing to Enemy; it exists so that a level's JSON can name an enemy type.
class FixtureEnemy : public Game::Enemy {};

TEST_F(LevelCreatorTest, TheTestSwitchRemovesEveryEnemy) {
    auto& registry = engine::ComponentRegistry::Global();
    // The registry is global and outlives a single test, so the type is registered only if an
    // earlier run has not done it.
    if (!registry.Has("FixtureEnemy")) registry.Register<FixtureEnemy>("FixtureEnemy");
    WriteLevel("levels/Normal/Level 00", "Level",
               R"({"name": "Enemy", "components": [{"type": "FixtureEnemy"}]},
                  {"name": "Tile", "children": [{"name": "Enemy 2", "components": [{"type": "FixtureEnemy"}]}]})");
    BuildScene();
    creator->isDisableEnemies = true;
    Frames(2);
    // The search is by the base class, so it would find an enemy of any derived type, whether
    // placed at the top or under a tile.
    EXPECT_TRUE(creator->levelSaveControl->FindComponents<Game::Enemy>().empty());
}

} // namespace
