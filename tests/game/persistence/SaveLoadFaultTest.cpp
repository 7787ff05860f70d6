// How the record files survive a failing machine: lost or unreadable main files, backups that cannot
// be replaced, values that decode but make no sense, and saves that fail.
#include "engine/core/RegularFile.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/NrbfRecordWriter.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/persistence/RemoteConfigsData.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

using namespace Tarn;
using engine::LogLevel;
using norix_test::ReadBytes;
using norix_test::WriteBytes;
namespace fs = std::filesystem;

// The top value for gold and plays; adding to it as a plain int would be signed overflow, which is
// undefined.
constexpr int MAX_INT = std::numeric_limits<int>::max();

// Works on plyr.dat and its neighbours .bak, .tmp and .bad directly, mostly preparing them before
// Launch so that the first load meets the fault.
class SaveLoadFault : public norix_test::PersistenceTest {
  protected:
    void TearDown() override {
        // The reader set by ReadError refers to locals of the test body, which are gone by now. It
        // is cleared first, before the base takes the runtime down.
        SaveLoad::SetReader(nullptr);
        PersistenceTest::TearDown();
    }
    std::string Plyr() const { return Path(FileNames::PLAYER_DATA_NAME); }
    // Reads the file without going through SaveLoad, so that no fallback to the backup can hide
    // what is really on disk.
    PlayerData Decoded(const std::string& path) {
        return NrbfRecordReader::Read<PlayerData>(ReadBytes(path));
    }
    // Level 8, 110 gold, 4 plays: no member is zero, so falling back to a default record cannot be
    // mistaken for it.
    const PlayerData progress{8, 110, 4};
};

// One way to lose the main file while the backup stays good.
struct LostMain {
    const char* name;
    std::function<void(const std::string& path)> lose; // what happens to plyr.dat
};

// The links cover a name that exists while its target does not, or cannot be resolved at all. Ten
// bytes end inside the stream's 17-byte header, so the truncated file cannot be decoded.
const LostMain kLostMains[] = {
    {"Deleted", [](const std::string& p) { fs::remove(p); }},
    {"DanglingLink", [](const std::string& p) { fs::remove(p), fs::create_symlink(p + ".gone", p); }},
    {"SelfLoopingLink", [](const std::string& p) { fs::remove(p), fs::create_symlink(p, p); }},
    {"FolderInItsPlace", [](const std::string& p) { fs::remove(p), fs::create_directory(p); }},
    {"Truncated", [](const std::string& p) { fs::resize_file(p, 10); }},
};

class LostMainFile : public SaveLoadFault, public testing::WithParamInterface<LostMain> {};

// The backup holds the progress; the main file is lost. The game goes on with the backup's progress,
// puts it back in place, and a later save keeps that good copy as the backup.
TEST_P(LostMainFile, TheBackupIsRestoredAndStaysTheGoodCopy) {
    // Both files start out good and equal; the case then spoils just the main one.
    WriteBytes(Plyr() + ".bak", NrbfRecordWriter::Write(progress));
    WriteBytes(Plyr(), NrbfRecordWriter::Write(progress));
    GetParam().lose(Plyr());
    Launch();
    EXPECT_EQ(PlayerDataControl::Instance()->Data(), progress);
    // symlink_status does not follow links, so this demands a real file in place of the link or
    // folder, not something that merely leads to one.
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(Plyr())));
    EXPECT_EQ(Decoded(Plyr()), progress);
    // The first save after the restore moves the main file's content to the backup. Because the
    // restored record is there by now, 110 gold goes to the backup and 115 to the main file; had
    // the damaged file still been there, the good copy would be lost.
    PlayerDataControl::Instance()->AddGolds(5);
    EXPECT_EQ(Decoded(Plyr()), (PlayerData{8, 115, 4}));
    EXPECT_EQ(Decoded(Plyr() + ".bak"), progress);
    EXPECT_FALSE(SaveLoad::SavesFailed());
}

INSTANTIATE_TEST_SUITE_P(Cases, LostMainFile, testing::ValuesIn(kLostMains),
                         [](const auto& info) { return std::string(info.param.name); });

// The restore itself fails (a folder stands where the temporary file goes, as a full disk would make
// it fail): the backup's values are played with, and the next save does not replace the backup.
TEST_F(SaveLoadFault, AFailedRestoreNeverCostsTheBackup) {
    WriteBytes(Plyr() + ".bak", NrbfRecordWriter::Write(progress));
    // Three bytes that are no record stream, so the load has to turn to the backup.
    WriteBytes(Plyr(), {'b', 'a', 'd'});
    fs::create_directory(Plyr() + ".tmp");
    Launch();
    EXPECT_EQ(PlayerDataControl::Instance()->Data(), progress);
    // A restore that cannot be written counts as a failed save, although the player has lost
    // nothing yet.
    EXPECT_TRUE(SaveLoad::SavesFailed());
    // From here saves can succeed again, while the main file still holds the damaged bytes.
    fs::remove(Plyr() + ".tmp");
    PlayerDataControl::Instance()->AddGolds(5);
    EXPECT_EQ(Decoded(Plyr()), (PlayerData{8, 115, 4}));
    // The usual step of keeping the old main file as the backup must be skipped this once, or the
    // damaged bytes would replace the good copy.
    EXPECT_EQ(Decoded(Plyr() + ".bak"), progress);
}

// How often plyr.dat fails to read during the launch, and whether a retry is expected to get
// through.
struct ReadFailure {
    const char* name;
    int failures; // reads of plyr.dat that fail before one succeeds; -1 for all
    bool readInTheEnd;
};

// The second case requires at least three attempts in one load.
const ReadFailure kReadFailures[] = {
    {"OnceThenRead", 1, true},
    {"TwiceThenRead", 2, true},
    {"Always", -1, false},
};

class ReadError : public SaveLoadFault, public testing::WithParamInterface<ReadFailure> {};

// An intact file whose reads fail (EIO, too many open files, ...) is retried; if it stays unreadable
// it is left exactly as it is, the run plays on with its backup and never saves over it, and says so.
TEST_P(ReadError, AnIntactFileIsRetriedAndNeverTreatedAsDamage) {
    // Differs from progress in every member, so the loaded values tell which of the two files was
    // used.
    const PlayerData older{7, 0, 3};
    WriteBytes(Plyr() + ".bak", NrbfRecordWriter::Write(older));
    WriteBytes(Plyr(), NrbfRecordWriter::Write(progress));
    const auto intact = ReadBytes(Plyr());
    int failuresLeft = GetParam().failures;
    const std::string plyr = Plyr();
    // Fails reads of plyr.dat alone; the backup goes through the real reader. A count of -1 is not
    // zero and is not decremented either, so those failures do not run out.
    SaveLoad::SetReader([&](const std::string& path) {
        if (path == plyr && failuresLeft != 0) {
            if (failuresLeft > 0) --failuresLeft;
            engine::RegularFile::Result r;
            r.status = engine::RegularFile::Status::ReadError;
            r.problem = "Input/output error";
            return r;
        }
        return engine::RegularFile::Read(path, 1 << 20);
    });
    Launch();
    const bool read = GetParam().readInTheEnd;
    EXPECT_EQ(PlayerDataControl::Instance()->Data(), read ? progress : older);
    // A read error says nothing about the content, so the file must not be set aside as a damaged
    // one would be.
    EXPECT_FALSE(fs::exists(Plyr() + ".bad"));
    EXPECT_EQ(SaveLoad::SavesFailed(), !read);
    // Triggers a save in both outcomes. After a successful retry it stores 110 + 5 = 115 gold;
    // otherwise the file must keep its exact bytes, since it may hold newer progress than the
    // backup in play.
    PlayerDataControl::Instance()->AddGolds(5);
    if (!read) {
        EXPECT_EQ(ReadBytes(Plyr()), intact) << "never saved over";
        EXPECT_GE(Count(LogLevel::Error, Plyr() + " cannot be read"), 1);
        // The first call takes the notice away, so the second finds none.
        EXPECT_TRUE(SaveLoad::TakeUnsavedNotice());
        EXPECT_FALSE(SaveLoad::TakeUnsavedNotice()) << "told once";
    } else {
        EXPECT_EQ(Decoded(Plyr()), (PlayerData{8, 115, 4}));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadError, testing::ValuesIn(kReadFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A backup that cannot be replaced (a folder in its place) does not stop the main file's saves.
TEST_F(SaveLoadFault, AnIrreplaceableBackupDoesNotStopSaves) {
    Launch();
    // Clears the name for the folder; fs::remove merely returns false if there is no such file.
    fs::remove(Plyr() + ".bak");
    fs::create_directory(Plyr() + ".bak");
    PlayerDataControl::Instance()->AddGolds(5);
    // A second save meets the same blocked backup, now with an earlier save in the main file: 5 +
    // 6 = 11 gold.
    PlayerDataControl::Instance()->AddGolds(6);
    EXPECT_EQ(Decoded(Plyr()), (PlayerData{0, 11, 0}));
    EXPECT_FALSE(SaveLoad::SavesFailed());
    EXPECT_EQ(Count(LogLevel::Error, "Save Error"), 0);
}

// One way to make writing impossible after a normal start.
struct Unwritable {
    const char* name;
    std::function<void(const norix_test::TempDataDir&)> block;
};

// The first case blocks just the temporary file, the other two the whole folder. The missing
// folder must also make the save fail, so saving does not create it anew.
const Unwritable kUnwritable[] = {
    {"TemporaryFileIsAFolder", [](const auto& dir) { fs::create_directory(dir.File("plyr.dat.tmp")); }},
    {"DataFolderGone", [](const auto& dir) { fs::remove_all(dir.path()); }},
    {"DataFolderIsAFile", [](const auto& dir) { fs::remove_all(dir.path()), WriteBytes(dir.path(), {'x'}); }},
};

class FailedSave : public SaveLoadFault, public testing::WithParamInterface<Unwritable> {};

TEST_P(FailedSave, IsCountedAndToldOnce) {
    // Launching before the block shows that a healthy start reports no failure and has no notice
    // waiting.
    Launch();
    EXPECT_FALSE(SaveLoad::SavesFailed());
    EXPECT_FALSE(SaveLoad::TakeUnsavedNotice());
    GetParam().block(dir);
    PlayerDataControl::Instance()->AddGolds(5);
    // The second failing save must not produce a second notice.
    PlayerDataControl::Instance()->AddPlay();
    EXPECT_TRUE(SaveLoad::SavesFailed());
    EXPECT_TRUE(SaveLoad::TakeUnsavedNotice());
    EXPECT_FALSE(SaveLoad::TakeUnsavedNotice());
    EXPECT_EQ(PlayerDataControl::Instance()->TotalGolds(), 5) << "the game goes on from memory";
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave, testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

// A record that decodes well but holds impossible values, written before the launch and checked
// after it.
struct Nonsense {
    const char* name;
    std::function<void()> write;
    std::function<void()> check; // on the owners and the rewritten file
    int values = 1;              // values repaired, one log line each
};

// A free function because the lambdas in the table have no fixture to call. It reads the file
// itself, which shows that the repair was saved and not just applied in memory.
template <class T> T StoredRecord(const char* fileName) {
    return NrbfRecordReader::Read<T>(ReadBytes(SaveLoad::FilePath(fileName)));
}

// Starts from the default settings, so the one member that change touches is the only one out of
// order.
void SaveSettings(std::function<void(DefaultData&)> change) {
    DefaultData d;
    change(d);
    SaveLoad::SaveData(d, FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
}

// Comparisons with NaN are false, so a plain clamp to a range would let it through; it needs a
// check of its own.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Two kinds of repair: a float that is NaN or infinite gives no hint of what was meant and becomes
// the default, while a finite number out of range moves to the nearest limit. So a NaN zoom
// becomes 7, but 1e30 becomes 8. Unknown enumeration values fall back to one fixed choice.
const Nonsense kNonsense[] = {
    {"NaNZoomBecomesTheDefault", [] { SaveSettings([](DefaultData& d) { d.CAMERA_ZOOM = NaN; }); },
     [] {
         EXPECT_EQ(DefaultDataControl::Instance()->CameraZoom(), 7);
         EXPECT_EQ(StoredRecord<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME).CAMERA_ZOOM, 7);
     }},
    {"HugeZoomBecomesTheLargest", [] { SaveSettings([](DefaultData& d) { d.CAMERA_ZOOM = 1e30f; }); },
     [] { EXPECT_EQ(DefaultDataControl::Instance()->CameraZoom(), 8); }},
    {"InfiniteHeightBecomesTheDefault",
     [] { SaveSettings([](DefaultData& d) { d.CAMERA_HEIGHT_OFFSET = -INFINITY; }); },
     [] { EXPECT_EQ(DefaultDataControl::Instance()->CameraHeightOffset(), 0); }},
    {"SwipeAboveTheRangeBecomesTheLeastSensitive",
     [] { SaveSettings([](DefaultData& d) { d.SWIPE_SENSITIVITY = 1000; }); },
     [] { EXPECT_EQ(DefaultDataControl::Instance()->SwipeSensitivity(), 75); }},
    {"UnknownControlTypeBecomesButtons",
     [] { SaveSettings([](DefaultData& d) { d.CONTROL_TYPE = static_cast<Constants::ControlType>(7); }); },
     [] { EXPECT_EQ(DefaultDataControl::Instance()->Control_Type(), Constants::ControlType::BUTTONS); }},
    {"RateIndexPastTheListBecomesTheLast",
     [] { SaveSettings([](DefaultData& d) { d.RATE_SCREEN_SHOW_INDEX = 40; }); },
     [] { EXPECT_EQ(DefaultDataControl::Instance()->RateScreenShowIndex(), 2); }},
    {"NegativeLevelBecomesTheFirst",
     [] {
         // The level alone is repaired; the 10 gold and 1 play beside it must survive.
         SaveLoad::SaveData(PlayerData{-5, 10, 1}, FileNames::PLAYER_DATA_NAME);
     },
     [] {
         EXPECT_EQ(PlayerDataControl::Instance()->CurrentLevel(), 0);
         EXPECT_EQ(StoredRecord<PlayerData>(FileNames::PLAYER_DATA_NAME), (PlayerData{0, 10, 1}));
     }},
    {"LevelPastTheLastBecomesAllDone",
     [] {
         // The limit is 60, one past the last level, because that is the valid state of a finished
         // game.
         SaveLoad::SaveData(PlayerData{999, 10, 1}, FileNames::PLAYER_DATA_NAME);
     },
     [] { EXPECT_EQ(PlayerDataControl::Instance()->CurrentLevel(), 60); }},
    {"NegativeGoldAndPlaysBecomeZero",
     [] {
         // Two bad members in one record, hence two log lines; the level 3 is kept.
         SaveLoad::SaveData(PlayerData{3, -40, -7}, FileNames::PLAYER_DATA_NAME);
     },
     [] {
         EXPECT_EQ(PlayerDataControl::Instance()->Data(), (PlayerData{3, 0, 0}));
     },
     2},
    {"UnknownDifficultyBecomesNormal",
     [] {
         // Both values sit in the remote configs file but are checked through DefaultDataControl,
         // which hands them out.
         RemoteConfigsData d;
         d.DIFFICULTY = static_cast<Constants::DifficultyLevel>(9);
         d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = -3;
         SaveLoad::SaveData(d, FileNames::REMOTE_CONFIGS_DATA_NAME);
     },
     [] {
         EXPECT_EQ(DefaultDataControl::Instance()->Difficulty(), Constants::DifficultyLevel::NORMAL);
         EXPECT_EQ(DefaultDataControl::Instance()->WatchAdsCountForDeathContinue(), 0);
     },
     2},
    {"NaNButtonPositionIsForgotten",
     [] {
         // One bad coordinate discards the whole position, including its good y of 3 and its saved
         // flag, while the neighbouring button keeps its own.
         ButtonPosititonsData d;
         d.JUMP_CURRENT = {NaN, 3, true};
         d.LEFT_CURRENT = {4, 5, true};
         SaveLoad::SaveData(d, FileNames::BUTTON_POSITIONS_DATA_NAME);
     },
     [] {
         auto stored = StoredRecord<ButtonPosititonsData>(FileNames::BUTTON_POSITIONS_DATA_NAME);
         EXPECT_EQ(stored.JUMP_CURRENT, SV2{});
         EXPECT_EQ(stored.LEFT_CURRENT, (SV2{4, 5, true}));
     }},
};

class NonsenseValue : public SaveLoadFault, public testing::WithParamInterface<Nonsense> {};

TEST_P(NonsenseValue, IsRepairedWithOneLogLineAndSavedRepaired) {
    // The file has to be there before Launch, as the owners load their records during it.
    GetParam().write();
    Launch();
    GetParam().check();
    // An exact count: a repair without a log line fails, and so does one that is logged twice.
    EXPECT_EQ(Count(LogLevel::Warning, " holds "), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Cases, NonsenseValue, testing::ValuesIn(kNonsense),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored record at the edge of a counter, one action on it, and the record expected both in
// memory and on disk.
struct Saturation {
    const char* name;
    PlayerData stored;
    std::function<void(PlayerDataControl&)> act;
    PlayerData expected;
};

// Adding 10 to three below the top would pass it by 7 and stops at the top instead. With gold
// already full, completing level 1 must still move the frontier to 2. Spending far more than the 5
// gold in hand leaves 0, not a debt.
const Saturation kSaturations[] = {
    {"GoldStopsAtTheTop", {1, MAX_INT - 3, 0}, [](auto& p) { p.AddGolds(10); }, {1, MAX_INT, 0}},
    {"CompletionGoldStopsAtTheTop", {1, MAX_INT, 0}, [](auto& p) { p.CompleteLevel(25); }, {2, MAX_INT, 0}},
    {"PlaysStopAtTheTop", {1, 0, MAX_INT}, [](auto& p) { p.AddPlay(); }, {1, 0, MAX_INT}},
    {"SpendingStopsAtZero", {1, 5, 0}, [](auto& p) { p.AddGolds(-MAX_INT); }, {1, 0, 0}},
};

class CounterSaturation : public SaveLoadFault, public testing::WithParamInterface<Saturation> {};

TEST_P(CounterSaturation, NeverWraps) {
    SaveLoad::SaveData(GetParam().stored, FileNames::PLAYER_DATA_NAME);
    // Launching selects the stored frontier, so CompleteLevel in the second case completes level 1
    // and advances it.
    Launch();
    GetParam().act(*PlayerDataControl::Instance());
    EXPECT_EQ(PlayerDataControl::Instance()->Data(), GetParam().expected);
    EXPECT_EQ(Decoded(Plyr()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterSaturation, testing::ValuesIn(kSaturations),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
