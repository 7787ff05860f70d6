// The game scene's panels driven by the real level flow and player: a small level with gold, a stone
// and the exit door, played through a death, a paid continue and the completion.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/ui/Text.h"
#include "game/audio/NorixSounds.h"
#include "game/core/Scenes.h"
#include "game/level/GameControl.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/SaveLoad.h"
#include "game/player/Norix.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelGolds.h"
#include "game/ui/PanelLevelComplete.h"
#include "game/ui/PanelUp.h"
#include "game/world/Gold.h"
#include "tests/engine/storage/TempDataDir.h"
#include "tests/game/ui/HudFixture.h"

#include <fstream>

namespace uitest {
namespace {

constexpr const char* kLevel = R"({
  "name": "Level 00",
  "components": [{"type": "LevelInfo"}, {"type": "LevelSaveControl"}],
  "children": [
    {"name": "Ground", "template": "world/GroundCore", "position": [10, -0.5, 0], "scale": [60, 1, 1]},
    {"name": "Gold", "template": "world/Gold", "position": [3, 1, 0]},
    {"name": "Stone", "template": "world/StoneBlue", "position": [6, 1, 0]},
    {"name": "Exit", "template": "world/LevelExit", "position": [12, 0, 0]}
  ]
})";

class GameFlowTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        WriteContent();
        StartLevel();
    }
    // The real templates beside the fixture level, written under the level names given.
    void WriteContent(std::initializer_list<const char*> names = {"Level 00"}) {
        std::string real = std::string(NORIX_TEST_DATA) + "/../../content";
        content = root + "/content";
        std::filesystem::create_directories(content + "/levels/Normal");
        for (const char* folder :
             {"animators", "audio", "effects", "game", "player", "textures", "ui", "world", "traps"})
            std::filesystem::create_directory_symlink(real + "/" + folder, content + "/" + folder);
        for (const char* name : names)
            std::ofstream(content + "/levels/Normal/" + name + ".json") << kLevel;
        engine::ContentPaths::SetContentDir(content);
        engine::Resources::ClearCache();
    }
    void StartLevel() {
        for (const char* path : {"game/GameControl", "game/CameraRig", "ui/HUD"})
            Load(path);
        hud = rt->Find("HUD");
        Frames(60); // the level starts and the camera zooms in, which shows the HUD
    }
    Game::Norix* Player() const {
        return dynamic_cast<Game::Norix*>(Game::LevelCreator::Instance()->NorixDark());
    }
    void MovePlayerTo(float x) {
        Player()->transform().SetPosition({x, 0.5f, 0});
        Frames(3);
    }
    bool Shown(const std::string& panel) const { return Get<engine::Animator>(panel)->GetBool("IsShow"); }

    std::string content;
};

TEST_F(GameFlowTest, ALevelPlayedThroughADeathAPaidContinueAndItsCompletion) {
    Progress().Data().TOTAL_GOLDS = 35;
    ASSERT_NE(Player(), nullptr);
    EXPECT_TRUE(Shown("Top Bar") && Shown("Buttons"));
    EXPECT_EQ(UIs::PanelUp::Instance()->totalStones, 1);
    auto* buttons = UIs::PanelButtons::Instance();
    EXPECT_EQ(buttons->IC.get(), Player()->inputControl.get());

    MovePlayerTo(3); // the gold
    EXPECT_EQ(UIs::PanelGolds::Instance()->CurrentLevelGolds, 10);

    // Death: the HUD goes, the buttons stop listening, the death panel offers the gold continue.
    Player()->Death();
    Frames(30);
    EXPECT_FALSE(Shown("Top Bar") || Shown("Buttons"));
    EXPECT_TRUE(buttons->IsDeath);
    EXPECT_TRUE(Shown("Death"));
    EXPECT_EQ(Get<engine::Text>("Death/Content/Card/Gold Continue/Price")->text, "10");
    Tap(*Find("Buttons/Jump"));

    // The continue before any save point restores the gold (taking it off the tally) and brings
    // a new player that takes over the buttons.
    Tap(*Find("Death/Content/Card/Gold Continue"));
    Frames(60);
    EXPECT_EQ(Progress().TotalGolds(), 25);
    ASSERT_NE(Player(), nullptr);
    EXPECT_FALSE(Player()->IsDeath);
    EXPECT_EQ(UIs::PanelGolds::Instance()->CurrentLevelGolds, 0);
    EXPECT_FALSE(buttons->IsDeath);
    EXPECT_EQ(buttons->IC.get(), Player()->inputControl.get());
    EXPECT_TRUE(Shown("Top Bar") && Shown("Buttons"));
    EXPECT_FALSE(Shown("Death"));

    MovePlayerTo(3);
    MovePlayerTo(6); // the stone opens the door
    EXPECT_EQ(UIs::PanelUp::Instance()->collectedStoneCount, 1);
    MovePlayerTo(12);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_EQ(Progress().CurrentLevel(), 1);
    EXPECT_EQ(Progress().TotalGolds(), 35);
    // One save took the level and its gold together: the backup is the record from before both.
    const std::string stored = Tarn::SaveLoad::FilePath(Tarn::FileNames::PLAYER_DATA_NAME);
    EXPECT_EQ(Tarn::NrbfRecordReader::Read<Tarn::PlayerData>(norix_test::ReadBytes(stored + ".bak")),
              (Tarn::PlayerData{0, 25, Progress().TotalPlay()}));
    EXPECT_EQ(Tarn::NrbfRecordReader::Read<Tarn::PlayerData>(norix_test::ReadBytes(stored)),
              Progress().Data());
    Frames(3 * 60);
    EXPECT_TRUE(Find("Level Complete/Background")->activeSelf());
    EXPECT_EQ(Get<engine::Text>("Level Complete/Background/Card/Title")->text, "LEVEL 01");
    EXPECT_EQ(Get<engine::Text>("Level Complete/Background/Card/Gold/Value")->text, "10");
    EXPECT_EQ(Find("Level Complete/Background/Card/Stones/Slot")->transform().childCount(), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct Heard {
    std::string clip;
    float volume, pitch;
    bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.clip << " at " << h.volume << ", pitch " << h.pitch;
}

// What is heard along the same run: each event's clip at its volume and pitch, in order.
TEST_F(GameFlowTest, EveryEventOfTheLevelIsHeardWithItsClip) {
    Progress().Data().TOTAL_GOLDS = 35; // enough for the continue
    Settings().Data().IS_SOUND_ON = true;
    Sounds::NorixSounds::Instance()->SetSound();
    auto* recorder = engine::AudioSystem::Get().recorder();
    ASSERT_NE(recorder, nullptr);
    recorder->ClearPlays();
    auto since = [&] {
        std::vector<Heard> out;
        for (auto& p : recorder->plays())
            if (p.clip.rfind("audio/jump_", 0) == 0)
                out.push_back({"jump", p.volume, p.pitch});
            else
                out.push_back({p.clip, p.volume, p.pitch});
        recorder->ClearPlays();
        return out;
    };
    Frames(10);
    Player()->inputControl->Jump();
    EXPECT_EQ(since(), (std::vector<Heard>{{"jump", 0.5f, 1}}));
    Frames(60);
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/land", 0.35f, 1}}));
    MovePlayerTo(3);
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/gold_collect", 0.6f, 1}}));
    Player()->Death();
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/death", 0.5f, 1}}));
    Frames(30);
    Tap(*Find("Death/Content/Card/Gold Continue"));
    Frames(60);
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/create", 1, 1}}));
    MovePlayerTo(6);
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/stone_collect", 1, 1.5f}}));
    Frames(45); // the door opens 0.7 s after the last stone
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/door_open", 1, 1.6f}}));
    MovePlayerTo(12);
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/level_complete", 1, 1.4f}}));
    Frames(3 * 60);
    EXPECT_EQ(since(), (std::vector<Heard>{{"audio/level_complete_stone", 1, 1},
                                           {"audio/level_complete_golds", 1, 2}}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The end screen's Next after the last levels, by progress: a next level starts; past the last one
// the game is completed and Next takes the player to the menu instead of leaving him on the screen.
struct EndCase {
    const char* name;
    int frontier, played;
    int frontierAfter;
    bool gameCompleted;
    Constants::Scenes next;
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

const EndCase kEndCases[] = {
    {"LastButOne", 58, 58, 59, false, Constants::Scenes::GAME},
    {"LastLevel", 59, 59, 60, true, Constants::Scenes::MENU},
    {"LastLevelReplayed", 60, 59, 60, true, Constants::Scenes::MENU},
    {"EarlierLevelReplayedAfterTheEnd", 60, 58, 60, false, Constants::Scenes::GAME},
};

class GameEndTest : public GameFlowTest, public testing::WithParamInterface<EndCase> {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        WriteContent({"Level 58", "Level 59"});
        Progress().Data().CURRENT_LEVEL = GetParam().frontier;
        Progress().SelectedLevel = GetParam().played;
        StartLevel();
    }
};

TEST_P(GameEndTest, NextAfterTheCompletionLeadsOnByProgress) {
    const EndCase& c = GetParam();
    ASSERT_NE(Player(), nullptr);
    MovePlayerTo(6);
    MovePlayerTo(12);
    ASSERT_EQ(Player(), nullptr) << "the door completes the level";
    EXPECT_EQ(Progress().CurrentLevel(), c.frontierAfter);
    EXPECT_EQ(Progress().IsGameCompleted(), c.gameCompleted);
    if (c.frontierAfter != c.frontier) { // the new frontier is stored, so the end outlasts the run
        const std::string stored = Tarn::SaveLoad::FilePath(Tarn::FileNames::PLAYER_DATA_NAME);
        EXPECT_EQ(Tarn::NrbfRecordReader::Read<Tarn::PlayerData>(norix_test::ReadBytes(stored)).CURRENT_LEVEL,
                  c.frontierAfter);
    }
    Frames(3 * 60);
    ASSERT_TRUE(Find("Level Complete/Background")->activeSelf());
    Tap(*Find("Level Complete/Background/Card/Next"));
    Frames(2);
    EXPECT_EQ(rt->activeSceneIndex(), static_cast<int>(c.next));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Progress, GameEndTest, testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace uitest
