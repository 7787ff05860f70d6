/*
 * Drives saving and loading through real files in the fixture's folder and checks both the bytes
 * on disk and the values held in memory by PlayerDataControl and DefaultDataControl. The usual
 * path is to put a record on disk, launch, then read the file back or ask the owner for the same
 * value. Records have to be written before the launch, because that is when they are loaded and
 * repaired. The DamagedFile tests skip the launch and load directly, so they can try every cut and
 * many bit flips of one file.
 */
#include "game/persistence/SaveLoad.h"

#include "engine/storage/Prefs.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/NrbfRecordWriter.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/persistence/RemoteConfigsData.h"
#include "tests/game/persistence/NrbfHandLayouts.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <filesystem>
#include <functional>

namespace {

using namespace Tarn;
using engine::LogLevel;
using norix_test::ReadBytes;
using norix_test::WriteBytes;
namespace fs = std::filesystem;

class SaveLoadTest : public norix_test::PersistenceTest {};

TEST_F(SaveLoadTest, FirstLaunchWritesTheFourFilesWithExactlyTheDefaults) {
    Launch();
    // One warning for each of the four records checked below. The Prefs file is a fifth file
    // beside them.
    EXPECT_EQ(Count(LogLevel::Warning, "File not found!"), 4);
    EXPECT_TRUE(fs::exists(dir.File(engine::Prefs::FILE_NAME)));
    EXPECT_EQ(ReadBytes(Path(FileNames::REMOTE_CONFIGS_DATA_NAME)),
              norix_test::FirstLaunchRemoteConfigsBytes());
    // Comparing bytes is stricter than comparing loaded records: a file with different framing
    // that still loads as three zeros fails here.
    EXPECT_EQ(ReadBytes(Path(FileNames::PLAYER_DATA_NAME)), NrbfRecordWriter::Write(PlayerData{0, 0, 0}));
    EXPECT_EQ(ReadBytes(Path(FileNames::BUTTON_POSITIONS_DATA_NAME)),
              NrbfRecordWriter::Write(ButtonPosititonsData{}));
    DefaultData settings = Stored<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    // Fields not assigned below keep their constructed values, so the comparison also demands that
    // the launch left those alone.
    DefaultData expected;
    expected.VERSION = 0;
    expected.CAMERA_ZOOM = 7;
    expected.CAMERA_HEIGHT_OFFSET = 0;
    expected.SWIPE_SENSITIVITY = 45;
    expected.RATE_SCREEN_SHOW_INDEX = 0;
    EXPECT_EQ(settings, expected);
}

TEST_F(SaveLoadTest, OwnersHoldTheFilesBeforeTheFirstFrame) {
    Launch();
    // No frame is stepped between Launch and these reads, so the values have to be in place
    // already.
    const DefaultDataControl* s = DefaultDataControl::Instance();
    EXPECT_TRUE(s->IsSoundOn());
    EXPECT_TRUE(s->IsMusicOn());
    EXPECT_EQ(s->CameraZoom(), 7);
    EXPECT_EQ(s->CameraHeightOffset(), 0);
    EXPECT_EQ(s->Control_Type(), Constants::ControlType::BUTTONS);
    EXPECT_EQ(s->SwipeSensitivity(), 45);
    EXPECT_EQ(s->InterstitialAdsDuration(), 30);
    EXPECT_EQ(*s->RateScreenShow(), (std::vector<int>{5, 20, 35}));
    // The line above compares the contents; this one compares the two pointers, so an equal copy
    // of {5, 20, 35} would fail.
    EXPECT_EQ(s->RateScreenShow(), s->RemoteConfigs().RATE_SCREEN_SHOW) << "one array, shared";
    EXPECT_EQ(s->Difficulty(), Constants::DifficultyLevel::NORMAL);
    EXPECT_EQ(s->WatchAdsCountForDeathContinue(), 1);
    const PlayerDataControl* p = PlayerDataControl::Instance();
    EXPECT_EQ(p->CurrentLevel(), 0);
    EXPECT_EQ(p->SelectedLevel, 0);
    EXPECT_EQ(p->TotalGolds(), 0);
    EXPECT_EQ(p->TotalPlay(), 0);
}

TEST_F(SaveLoadTest, MissingDataFolderIsCreated) {
    ASSERT_FALSE(fs::exists(dir.File("new")));
    // The path has to be set before the launch that uses it. Neither "new" nor "folder" exists
    // yet, so two levels have to be made.
    engine::DataPath::Set(dir.File("new/folder")); // as --data-dir does
    Launch();
    EXPECT_TRUE(fs::exists(dir.File("new/folder/plyr.dat")));
}

// One launch case. Both callbacks run inside the test body, after the fixture's SetUp, so they may
// use the save files freely.
struct Repair {
    const char* name;
    std::function<void()> write; // the file found at launch
    std::function<void()> check; // the files after it
};

// value() throws when nothing loads, so a lost file fails the case instead of passing as some
// default record.
RemoteConfigsData StoredRemote() {
    return SaveLoad::LoadData<RemoteConfigsData>(FileNames::REMOTE_CONFIGS_DATA_NAME).value();
}

// The base values are all valid and differ from the built-in ones (40 against 30, 2 against 3,
// HARD against NORMAL, 4 against 1, {1, 2, 3} against {5, 20, 35}). A repair of one field can
// therefore be told from a replacement of the whole record. The change runs last, so it overrides
// the base.
RemoteConfigsData RemoteWith(std::function<void(RemoteConfigsData&)> change) {
    RemoteConfigsData d;
    d.INTERSTITIAL_ADS_DURATION = 40;
    d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = 2;
    d.RATE_SCREEN_SHOW = MakeIntArray({1, 2, 3});
    d.DIFFICULTY = Constants::DifficultyLevel::HARD;
    d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = 4;
    change(d);
    return d;
}

// Stores the base record with one deviation. A check can call RemoteWith with the expected repair,
// which compares the untouched fields as well.
void SaveRemote(std::function<void(RemoteConfigsData&)> change) {
    SaveLoad::SaveData(RemoteWith(change), FileNames::REMOTE_CONFIGS_DATA_NAME);
}

// The table is built before any fixture exists, so it holds only names and callables; files are
// touched when a test calls write and check.
const Repair kRepairs[] = {
    {"ProgressMinusOnesBecomeZero",
     [] {
         // The gold stands between two values that need repair and has to survive: {-1, 250, -1}
         // becomes {0, 250, 0}.
         SaveLoad::SaveData(PlayerData{-1, 250, -1}, FileNames::PLAYER_DATA_NAME);
     },
     [] {
         EXPECT_EQ(SaveLoad::LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{0, 250, 0}));
     }},
    {"ProgressKeptAsItIs",
     [] {
         // The counterpart to the case above: with no -1 in the record, the launch may change
         // nothing.
         SaveLoad::SaveData(PlayerData{17, 3, 99}, FileNames::PLAYER_DATA_NAME);
     },
     [] {
         EXPECT_EQ(SaveLoad::LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{17, 3, 99}));
     }},
    {"DifficultyNoneBecomesNormal",
     [] { SaveRemote([](RemoteConfigsData& d) { d.DIFFICULTY = Constants::DifficultyLevel::NONE; }); },
     [] {
         // The whole record is compared, so the 40, the 2, the array and the 4 have to come
         // through the difficulty repair unchanged.
         EXPECT_EQ(StoredRemote(), RemoteWith([](RemoteConfigsData& d) {
                       d.DIFFICULTY = Constants::DifficultyLevel::NORMAL;
                   }));
     }},
    {"MissingArrayBecomesBuiltIn",
     [] { SaveRemote([](RemoteConfigsData& d) { d.RATE_SCREEN_SHOW = nullptr; }); },
     [] {
         // Dereferencing relies on the launch having replaced the stored null. Only the array is
         // compared in the three array cases.
         EXPECT_EQ(*StoredRemote().RATE_SCREEN_SHOW, (std::vector<int>{5, 20, 35}));
     }},
    {"ShortArrayBecomesBuiltIn",
     [] { SaveRemote([](RemoteConfigsData& d) {
              // The length decides, not the values: {8, 9} is replaced as a whole and not padded
              // to {8, 9, 35}.
              d.RATE_SCREEN_SHOW = MakeIntArray({8, 9});
          }); },
     [] {
         EXPECT_EQ(*StoredRemote().RATE_SCREEN_SHOW, (std::vector<int>{5, 20, 35}));
     }},
    {"LongArrayBecomesBuiltIn",
     [] { SaveRemote([](RemoteConfigsData& d) {
              // A fourth element is not cut off to leave {1, 2, 3}; the whole array is replaced.
              d.RATE_SCREEN_SHOW = MakeIntArray({1, 2, 3, 4});
          }); },
     [] {
         EXPECT_EQ(*StoredRemote().RATE_SCREEN_SHOW, (std::vector<int>{5, 20, 35}));
     }},
    {"RemoteMinusOnesBecomeBuiltIn",
     [] {
         SaveRemote([](RemoteConfigsData& d) {
             d.INTERSTITIAL_ADS_DURATION = -1;
             d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = -1;
             d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = -1;
         });
     },
     [] {
         EXPECT_EQ(StoredRemote(), RemoteWith([](RemoteConfigsData& d) {
                       // Each -1 takes the built-in value of its own field, while the array and
                       // the difficulty keep their stored values.
                       d.INTERSTITIAL_ADS_DURATION = 30;
                       d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = 3;
                       d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = 1;
                   }));
     }},
    {"SettingsVersionAndRateIndexRepaired",
     [] {
         DefaultData d;
         // Music off is the mark that shows the stored record was repaired in place; a fresh set
         // of defaults would have it on.
         d.IS_MUSIC_ON = false;
         SaveLoad::SaveData(d, FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
     },
     [] {
         DefaultData expected;
         expected.IS_MUSIC_ON = false;
         expected.VERSION = 0;
         expected.RATE_SCREEN_SHOW_INDEX = 0;
         EXPECT_EQ(SaveLoad::LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME), expected);
     }},
    {"ButtonLayoutNotRewritten",
     [] {
         ButtonPosititonsData d;
         // A negative coordinate is ordinary data here and has to come back as -5.
         d.LEFT_CURRENT = {-5, 6, true};
         SaveLoad::SaveData(d, FileNames::BUTTON_POSITIONS_DATA_NAME);
     },
     [] {
         EXPECT_EQ(
             SaveLoad::LoadData<ButtonPosititonsData>(FileNames::BUTTON_POSITIONS_DATA_NAME)->LEFT_CURRENT,
             (SV2{-5, 6, true}));
         const std::string path = SaveLoad::FilePath(FileNames::BUTTON_POSITIONS_DATA_NAME);
         EXPECT_EQ(ReadBytes(path + ".bak"), ReadBytes(path)) << "a layout saved once gets its backup";
     }},
};

class SaveLoadRepair : public norix_test::PersistenceTest, public testing::WithParamInterface<Repair> {};

TEST_P(SaveLoadRepair, LaunchRepairsTheLoadedRecord) {
    // The repair happens during Launch, so the record has to be on disk first and the check has to
    // come last.
    GetParam().write();
    Launch();
    GetParam().check();
}

// The case name becomes part of the test's name, so GoogleTest needs it to be unique, not empty,
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SaveLoadRepair, testing::ValuesIn(kRepairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveLoadTest, RepairedProgressReachesTheOwner) {
    // The repair table looks at the file; this looks at the owner, which has to receive the
    // repaired level 0 and not the stored -1.
    SaveLoad::SaveData(PlayerData{-1, 250, -1}, FileNames::PLAYER_DATA_NAME);
    Launch();
    EXPECT_EQ(PlayerDataControl::Instance()->TotalGolds(), 250);
    EXPECT_EQ(PlayerDataControl::Instance()->CurrentLevel(), 0);
}

TEST_F(SaveLoadTest, IsResetStartsEveryLaunchFromTheDefaults) {
    Launch();
    // Progress, sound and layout are moved off their defaults first; otherwise the checks after
    // the relaunch would pass without any reset.
    PlayerDataControl::Instance()->T_SetCurrentLevel(9);
    DefaultDataControl::Instance()->SetSoundOnOff(false);
    ButtonPosititonsData moved;
    moved.JUMP_CURRENT = {3, 4, true};
    SaveLoad::SaveData(moved, FileNames::BUTTON_POSITIONS_DATA_NAME);
    Relaunch({{"isReset", true}});
    EXPECT_EQ(Stored<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{0, 0, 0}));
    EXPECT_TRUE(Stored<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME).IS_SOUND_ON);
    EXPECT_EQ(Stored<ButtonPosititonsData>(FileNames::BUTTON_POSITIONS_DATA_NAME), ButtonPosititonsData{});
    EXPECT_TRUE(DefaultDataControl::Instance()->IsSoundOn());
    EXPECT_EQ(PlayerDataControl::Instance()->CurrentLevel(), 0);
}

TEST_F(SaveLoadTest, TestValuesAddGoldAndSetTheLevel) {
    SaveLoad::SaveData(PlayerData{3, 250, 7}, FileNames::PLAYER_DATA_NAME);
    // Gold is added and the level replaced: 250 + 100 = 350, and 3 becomes 12. The third value, 7,
    // is untouched, and the result is also written to the file.
    Launch({{"golds", 100}, {"currentLevel", 12}});
    const PlayerDataControl* p = PlayerDataControl::Instance();
    EXPECT_EQ(p->TotalGolds(), 350);
    EXPECT_EQ(p->CurrentLevel(), 12);
    EXPECT_EQ(p->SelectedLevel, 12);
    EXPECT_EQ(Stored<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{12, 350, 7}));
}

TEST_F(SaveLoadTest, ResetGameClearsTheSettingsStoreAndRewritesTheFiles) {
    Launch();
    SaveLoad::SetInt("collectedGolds20", 1);
    // After the reset the file says 0 gold while the owner in memory still says 40, so the two
    // disagree until the owners are loaded again.
    PlayerDataControl::Instance()->AddGolds(40);
    SaveLoad::Instance()->ResetGame();
    EXPECT_FALSE(engine::Prefs::HasKey("collectedGolds20"));
    EXPECT_EQ(Stored<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{0, 0, 0}));
    EXPECT_EQ(PlayerDataControl::Instance()->TotalGolds(), 40) << "the owners are not reloaded";
}

TEST_F(SaveLoadTest, FirstCreatedRegistersLaterOnesDestroyThemselves) {
    SaveLoad* first = Launch();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().sceneId(), 0) << "survives scene loads";
    rt->RequestScene(3);
    rt->Step(1.0f / 60);
    ASSERT_EQ(SaveLoad::Instance(), first);
    // A marker that exists only in memory. The saved level is 0, so a second load by the copy
    // would set SelectedLevel back from 7.
    PlayerDataControl::Instance()->SelectedLevel = 7;
    Instantiate(nlohmann::json::object());
    // The copy's removal is complete only after a frame, so the count of one is taken after this
    // step.
    rt->Step(1.0f / 60);
    EXPECT_EQ(SaveLoad::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<SaveLoad>().size(), 1u);
    EXPECT_EQ(PlayerDataControl::Instance()->SelectedLevel, 7) << "the copy loaded nothing";
}

TEST_F(SaveLoadTest, TwoInOneSceneLeaveOne) {
    nlohmann::json component = {{"type", "SaveLoad"}};
    nlohmann::json scene = {
        {"objects",
         {{{"name", "A"}, {"components", {component}}}, {{"name", "B"}, {"components", {component}}}}}};
    // Both objects come from one template and A is listed first, so A registers and B is the one
    // that goes.
    engine::Template::Parse(scene, "two").InstantiateScene();
    rt->Step(1.0f / 60);
    ASSERT_EQ(engine::FindObjectsOfType<SaveLoad>().size(), 1u);
    EXPECT_EQ(SaveLoad::Instance()->gameObject().name, "A");
}

// The progress file cannot be replaced (a folder stands where its temporary file goes).
TEST_F(SaveLoadTest, FailedSaveIsLoggedAndTheGameGoesOn) {
    Launch();
    const auto before = ReadBytes(Path(FileNames::PLAYER_DATA_NAME));
    fs::create_directory(Path(FileNames::PLAYER_DATA_NAME) + ".tmp");
    // The gold is added in memory although the save fails: the owner reports 15, one error is
    // logged, and the file keeps the bytes read before.
    PlayerDataControl::Instance()->AddGolds(15);
    EXPECT_EQ(Count(LogLevel::Error, "Save Error: "), 1);
    EXPECT_EQ(PlayerDataControl::Instance()->TotalGolds(), 15);
    EXPECT_EQ(ReadBytes(Path(FileNames::PLAYER_DATA_NAME)), before);
}

TEST_F(SaveLoadTest, DamagedProgressIsKeptAsBadAndTheBackupUsed) {
    Launch();
    // Two saves are needed, in this order. The first writes level 8 and the second turns that file
    // into the backup.
    PlayerDataControl::Instance()->T_SetCurrentLevel(8);
    PlayerDataControl::Instance()->AddGolds(30); // the backup now holds level 8 with no gold
    const std::string plyr = Path(FileNames::PLAYER_DATA_NAME);
    auto bytes = ReadBytes(plyr);
    // Half a file is a record that breaks off, as after an interrupted write.
    bytes.resize(bytes.size() / 2);
    WriteBytes(plyr, bytes);
    // Drops the messages of the first launch, so the count below belongs to the relaunch alone.
    logs.clear();
    Relaunch();
    EXPECT_EQ(Count(LogLevel::Warning, plyr + " is damaged"), 1);
    EXPECT_EQ(ReadBytes(plyr + ".bad"), bytes);
    EXPECT_EQ(PlayerDataControl::Instance()->CurrentLevel(), 8);
    EXPECT_EQ(PlayerDataControl::Instance()->TotalGolds(), 0);
    // The main file is restored from the backup too, not just the owner. The 30 gold of the
    // damaged file is lost and level 8 is kept.
    EXPECT_EQ(Stored<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{8, 0, 0}));
}

TEST_F(SaveLoadTest, DamagedProgressWithoutBackupStartsFromTheDefaults) {
    // Nothing has been saved before, so there is no .bak to fall back on. The text is set aside as
    // .bad and the launch writes fresh zeros.
    WriteBytes(Path(FileNames::PLAYER_DATA_NAME),
               {'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c', 'o', 'r', 'd'});
    Launch();
    EXPECT_TRUE(fs::exists(Path(FileNames::PLAYER_DATA_NAME) + ".bad"));
    EXPECT_EQ(Stored<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{0, 0, 0}));
    EXPECT_EQ(PlayerDataControl::Instance()->CurrentLevel(), 0);
}

// A good progress file over an older good backup, then damaged in one way per case.
class DamagedFile : public norix_test::PersistenceTest {
  protected:
    void SetUp() override {
        // The base SetUp has to run before the first save. Saving backup and then good leaves good
        // as the current file.
        PersistenceTest::SetUp();
        SaveLoad::SaveData(backup, FileNames::PLAYER_DATA_NAME);
        SaveLoad::SaveData(good, FileNames::PLAYER_DATA_NAME);
        goodBytes = ReadBytes(path);
    }
    // What a load of these bytes gives, from a clean start each time.
    std::optional<PlayerData> LoadAfterWriting(const std::vector<uint8_t>& bytes, bool withBackup) {
        // A load may leave a .bad file behind; removing it ensures that a .bad found afterwards
        // comes from this load.
        fs::remove(path + ".bad");
        if (withBackup)
            WriteBytes(path + ".bak", NrbfRecordWriter::Write(backup));
        else
            fs::remove(path + ".bak");
        // Written directly, because SaveData would produce a valid record and also replace the
        // backup prepared above.
        WriteBytes(path, bytes);
        return SaveLoad::LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME);
    }

    // The two records differ in all three values, so a result shows which file it came from, and a
    // mixture of both equals neither.
    const PlayerData backup{6, 98, 2};
    const PlayerData good{7, 99, 3};
    // Set while the fixture is constructed, before SetUp runs, so Path has to work as soon as the
    // base class is constructed.
    const std::string path = Path(FileNames::PLAYER_DATA_NAME);
    std::vector<uint8_t> goodBytes;
};

TEST_F(DamagedFile, EveryTruncationGivesTheBackupOrNothing) {
    // Starts at 0, so an empty file counts as damaged too. The full length is left out here and
    // checked after the loop.
    for (size_t n = 0; n < goodBytes.size(); ++n) {
        std::vector<uint8_t> cut(goodBytes.begin(), goodBytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_EQ(LoadAfterWriting(cut, true), backup) << "cut at " << n;
        // Has to come before the next load, which deletes the .bad file first.
        EXPECT_EQ(ReadBytes(path + ".bad"), cut);
        EXPECT_EQ(LoadAfterWriting(cut, false), std::nullopt) << "cut at " << n;
    }
    EXPECT_EQ(LoadAfterWriting(goodBytes, true), good);
}

// The twelve value bytes before the message end can take any value; a flip anywhere else is either
// caught or lands in a byte the format ignores (the header id).
TEST_F(DamagedFile, BitFlipsGiveTheRecordOrTheBackup) {
    // Twelve value bytes plus the closing byte make 13: the values lie from size - 13 to size - 2,
    // and the end mark is at size - 1.
    const size_t valuesStart = goodBytes.size() - 13;
    for (size_t i = 0; i < goodBytes.size(); ++i) {
        // A flipped value byte still gives a valid record with another number, which equals
        // neither good nor backup. The last byte is not skipped.
        if (i >= valuesStart && i < goodBytes.size() - 1) continue;
        // A low, a middle and the top bit, giving the masks 1, 8 and 128.
        for (int bit : {0, 3, 7}) {
            auto flipped = goodBytes;
            flipped[i] ^= static_cast<uint8_t>(1 << bit);
            auto loaded = LoadAfterWriting(flipped, true);
            // Stops the test before the optional is dereferenced below.
            ASSERT_TRUE(loaded.has_value());
            EXPECT_TRUE(*loaded == backup || *loaded == good) << "byte " << i << " bit " << bit;
        }
    }
}

TEST_F(SaveLoadTest, GetBoolIsTrueOnlyForOne) {
    Launch();
    // Not the usual non-zero rule: a stored 2 reads as false, and SetBool stores exactly 1 or 0.
    SaveLoad::SetInt("flag", 2);
    EXPECT_FALSE(SaveLoad::GetBool("flag"));
    SaveLoad::SetBool("flag", true);
    EXPECT_EQ(SaveLoad::GetInt("flag"), 1);
    EXPECT_TRUE(SaveLoad::GetBool("flag"));
    SaveLoad::SetBool("flag", false);
    EXPECT_EQ(SaveLoad::GetInt("flag"), 0);
    EXPECT_FALSE(SaveLoad::GetBool("missing"));
}

TEST_F(SaveLoadTest, TypedSettingsAccess) {
    Launch();
    SaveLoad::SetGeneral("name", "Norix");
    SaveLoad::SetFloat("volume", 0.25f);
    EXPECT_EQ(SaveLoad::GetGeneral("name"), "Norix");
    // 0.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(SaveLoad::GetFloat("volume"), 0.25f);
    EXPECT_EQ(SaveLoad::GetGeneral("none"), "");
    // A missing key reads as 0, so GetInt alone can't tell it from a stored 0.
    EXPECT_EQ(SaveLoad::GetInt("none"), 0);
}

TEST_F(SaveLoadTest, ListsRoundTripAsJson) {
    Launch();
    SaveLoad::SaveList<int>("levels", {3, 1, 4});
    // Pins the stored text: the array is wrapped in an object under "list", and LoadList depends
    // on that member.
    EXPECT_EQ(SaveLoad::GetGeneral("levels"), R"({"list":[3,1,4]})");
    EXPECT_EQ(SaveLoad::LoadList<int>("levels"), (std::vector<int>{3, 1, 4}));
    // The quote inside the first string has to be escaped on saving and restored on loading.
    SaveLoad::SaveList<std::string>("names", {"a\"b", ""});
    EXPECT_EQ(SaveLoad::LoadList<std::string>("names"), (std::vector<std::string>{"a\"b", ""}));
    SaveLoad::SaveList<int>("empty", {});
    EXPECT_EQ(SaveLoad::GetGeneral("empty"), R"({"list":[]})");
}

TEST_F(SaveLoadTest, MissingOrUnreadableListIsEmpty) {
    Launch();
    EXPECT_TRUE(SaveLoad::LoadList<int>("none").empty());
    // Three ways to fail: text that is not JSON, an object without "list", and an element that is
    // not an int. Each gives an empty list.
    for (const char* text : {"not json", R"({"other":[1]})", R"({"list":["x"]})"}) {
        SaveLoad::SetGeneral("bad", text);
        EXPECT_TRUE(SaveLoad::LoadList<int>("bad").empty()) << text;
    }
    // The message names the key, so this counts the three "bad" texts and says nothing about the
    // missing key "none".
    EXPECT_EQ(Count(LogLevel::Warning, "Stored list \"bad\" is unreadable"), 3);
}

} // namespace
