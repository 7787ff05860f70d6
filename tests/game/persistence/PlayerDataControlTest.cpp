/*
 * Exercises the player's progress through PlayerDataControl: how completing levels, gold and plays
 * change the record and its file, and which scene a request to play opens. Each test launches the
 * persistence in a fresh folder, acts on the control and then checks memory, the stored file or
 * the runtime's active scene. Two positions matter throughout: the frontier, which is stored as
 * CURRENT_LEVEL, and the selected level, which may lie behind it for a replay and lasts for one
 * run.
 */
#include "game/persistence/PlayerDataControl.h"

#include "game/core/Scenes.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/PlayerData.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <filesystem>

namespace {

using namespace Tarn;
using Constants::Scenes;
namespace fs = std::filesystem;

// Has a launched game ready before each test body, with an empty data folder behind it, so
// progress starts at zero.
class PlayerDataControlTest : public norix_test::PersistenceTest {
  protected:
    // The base has to register the component types before Launch can build the scene, and the
    // control is fetched after Launch has run the first frame.
    void SetUp() override {
        PersistenceTest::SetUp();
        Launch();
        player = PlayerDataControl::Instance();
    }
    PlayerData StoredProgress() { return Stored<PlayerData>(FileNames::PLAYER_DATA_NAME); }
    // Help belongs to levels 0 and 20. Marking both as seen rules out the help scene as an answer
    // in tests about the end of the game.
    void SeenBothHelpScreens() {
        DefaultDataControl::Instance()->SetHelpScreenShowed(0, true);
        DefaultDataControl::Instance()->SetHelpScreenShowed(20, true);
    }
    // The scene LoadCurrentLevel asked for, or -1 for none, once the frame has ended.
    int SceneAfterLoadCurrentLevel() {
        player->LoadCurrentLevel();
        rt->Step(1.0f / 60);
        return rt->activeSceneIndex();
    }

    // Good for the runtime started in SetUp; after a Relaunch the control must be fetched again
    // through Instance().
    PlayerDataControl* player = nullptr;
};

TEST_F(PlayerDataControlTest, CompletingTheFrontierAdvancesItAndSaves) {
    // This moves the selection along with the frontier, which is why NextLevel below counts as
    // completing the frontier.
    player->T_SetCurrentLevel(12);
    player->NextLevel();
    EXPECT_EQ(player->CurrentLevel(), 13);
    EXPECT_EQ(player->SelectedLevel, 13);
    EXPECT_EQ(StoredProgress().CURRENT_LEVEL, 13);
}

TEST_F(PlayerDataControlTest, CompletingAReplayMovesOnlyTheSelection) {
    player->T_SetCurrentLevel(12);
    player->SetSelectedLevel(4);
    // With the file gone, any save during NextLevel would show by creating it again.
    fs::remove(Path(FileNames::PLAYER_DATA_NAME));
    player->NextLevel();
    EXPECT_EQ(player->SelectedLevel, 5);
    EXPECT_EQ(player->CurrentLevel(), 12);
    EXPECT_FALSE(fs::exists(Path(FileNames::PLAYER_DATA_NAME))) << "nothing is saved";
}

// A completion is one save: the backup holds the record from before it, never a frontier moved
// without the gold (a crash between two saves would leave exactly that).
TEST_F(PlayerDataControlTest, CompletingALevelStoresItsGoldInTheSameSave) {
    struct Case {
        const char* name;
        int frontier, selected, golds;
        PlayerData after;
    };
    // The first case ends at level 13 with 100 + 30 = 130 gold. A replay of level 4 earns the gold
    // but leaves the frontier at 12.
    const Case cases[] = {
        {"TheFrontier", 12, 12, 30, {13, 130, 0}},
        {"AnEarlierLevel", 12, 4, 30, {12, 130, 0}},
        {"NoGold", 12, 12, 0, {13, 100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Data() is changed in place, so the explicit save is needed to make this the record that
        // the completion's save then moves to the backup.
        player->Data() = PlayerData{c.frontier, 100, 0};
        player->SavePlayerData();
        player->SetSelectedLevel(c.selected);
        player->CompleteLevel(c.golds);
        EXPECT_EQ(player->Data(), c.after);
        EXPECT_EQ(player->SelectedLevel, c.selected + 1);
        EXPECT_EQ(StoredProgress(), c.after);
        EXPECT_EQ(NrbfRecordReader::Read<PlayerData>(
                      norix_test::ReadBytes(Path(FileNames::PLAYER_DATA_NAME) + ".bak")),
                  (PlayerData{c.frontier, 100, 0}));
    }
}

// No explicit save is made: 25 - 10 = 15 gold and two plays must already be in the file.
TEST_F(PlayerDataControlTest, GoldAndPlaysAreSavedAtOnce) {
    player->AddGolds(25);
    player->AddGolds(-10);
    player->AddPlay();
    player->AddPlay();
    EXPECT_EQ(StoredProgress(), (PlayerData{0, 15, 2}));
}

// One start situation for LoadCurrentLevel and the scene it should open. A readyLevels of -1 sets
// no limit on the levels that can be played.
struct Play {
    const char* name;
    int frontier;
    int selected;
    bool seenHelp0;
    bool seenHelp1;
    int readyLevels;
    int scene; // -1: nothing is loaded
};

// Help comes up when the selected level is the frontier and its help is unseen, so replays of 0
// and 20 skip it. With 30 ready levels, 29 is the last playable one and 30 leads to the demo end.
// At 60 nothing is left to load, yet replaying 59 still works.
const Play kPlays[] = {
    {"FirstLaunchShowsHelp", 0, 0, false, false, -1, static_cast<int>(Scenes::HELP)},
    {"HelpSeenPlaysTheLevel", 0, 0, true, false, -1, static_cast<int>(Scenes::GAME)},
    {"SecondHelpBeforeLevel20", 20, 20, true, false, -1, static_cast<int>(Scenes::HELP)},
    {"ReplayOf20WithFrontier25ShowsNoHelp", 25, 20, true, false, -1, static_cast<int>(Scenes::GAME)},
    {"ReplayOf0ShowsNoHelp", 3, 0, false, false, -1, static_cast<int>(Scenes::GAME)},
    {"AllReadyLevelsDone", 30, 30, true, true, 30, static_cast<int>(Scenes::DEMO_END)},
    {"ReadyLevelsLeft", 29, 29, true, true, 30, static_cast<int>(Scenes::GAME)},
    {"AllLevelsDone", 60, 60, true, true, -1, -1},
    {"ReplayAfterAllDone", 60, 59, true, true, -1, static_cast<int>(Scenes::GAME)},
};

// WithParamInterface adds the parameter alone, since the fixture already derives from
// testing::Test.
class PlayerDataPlay : public PlayerDataControlTest, public testing::WithParamInterface<Play> {};

TEST_P(PlayerDataPlay, LoadCurrentLevelOpensTheRightScene) {
    const Play& p = GetParam();
    DefaultDataControl::Instance()->SetHelpScreenShowed(0, p.seenHelp0);
    DefaultDataControl::Instance()->SetHelpScreenShowed(20, p.seenHelp1);
    player->T_SetCurrentLevel(p.frontier);
    // Must follow T_SetCurrentLevel, which would otherwise overwrite the selection of the replay
    // cases.
    player->SetSelectedLevel(p.selected);
    player->CurrentReadyLevelCount = p.readyLevels;
    EXPECT_EQ(SceneAfterLoadCurrentLevel(), p.scene);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerDataPlay, testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

// Reaches the demo end by play: completing 29 moves the frontier to 30, which equals the ready
// count.
TEST_F(PlayerDataControlTest, Level29CompletedWithThirtyReadyOpensTheDemoEnd) {
    SeenBothHelpScreens();
    player->CurrentReadyLevelCount = 30;
    player->T_SetCurrentLevel(29);
    player->NextLevel();
    EXPECT_TRUE(player->IsAllReadyLevelsCompleted());
    EXPECT_EQ(SceneAfterLoadCurrentLevel(), static_cast<int>(Scenes::DEMO_END));
}

// The levels run from 0 to 59, so a frontier of 60 means that all are done.
TEST_F(PlayerDataControlTest, Level59CompletedEndsTheGame) {
    SeenBothHelpScreens();
    player->T_SetCurrentLevel(59);
    player->NextLevel();
    EXPECT_TRUE(player->IsGameCompleted());
    EXPECT_EQ(SceneAfterLoadCurrentLevel(), -1);
    EXPECT_EQ(player->GetTotalLevelCount(), 60);
}

// Each stone world spans 20 levels; the cases are the first and last level of each.
TEST_F(PlayerDataControlTest, StoneWorldOfTheSelectedLevel) {
    const std::pair<int, Constants::StoneType> cases[] = {
        {0, Constants::StoneType::BLUE},   {19, Constants::StoneType::BLUE},
        {20, Constants::StoneType::GREEN}, {39, Constants::StoneType::GREEN},
        {40, Constants::StoneType::RED},   {59, Constants::StoneType::RED}};
    for (auto [level, stone] : cases) {
        player->SetSelectedLevel(level);
        EXPECT_EQ(player->GetLevelStoneType(), stone) << level;
    }
}

TEST_F(PlayerDataControlTest, EveryLaunchStartsAtTheFrontier) {
    player->T_SetCurrentLevel(14);
    player->SetSelectedLevel(3);
    // The old runtime is destroyed here, so the lines below ask for the new control instead of
    // using player.
    Relaunch();
    EXPECT_EQ(PlayerDataControl::Instance()->SelectedLevel, 14);
    EXPECT_EQ(PlayerDataControl::Instance()->GetCurrentReadyLevelCount(), -1);
}

} // namespace
