/*
 * Checks how the settings control keeps its live values and its two files in step, one for player
 * settings and one for remote configuration. The setters save by themselves, whereas a value
 * assigned through Data() stays in memory until SaveDefaultData is called. Fetched remote values
 * are copied into the record the control already holds and then stored, and they apply even when
 * storing fails. The tests compare the live control with what Stored gives for the file name, so
 * the two sides are checked separately.
 */
#include "game/persistence/DefaultDataControl.h"

#include "game/persistence/DefaultData.h"
#include "game/persistence/RemoteConfigsData.h"
#include "tests/game/persistence/PersistenceFixture.h"

#include <filesystem>
#include <functional>

namespace {

using namespace Tarn;
namespace fs = std::filesystem;

class DefaultDataControlTest : public norix_test::PersistenceTest {
  protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        Launch();
        // Taken after Launch, so the tests see the control as it stands once the game has started.
        settings = DefaultDataControl::Instance();
    }
    DefaultData StoredSettings() { return Stored<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME); }
    RemoteConfigsData StoredRemote() {
        return Stored<RemoteConfigsData>(FileNames::REMOTE_CONFIGS_DATA_NAME);
    }

    DefaultDataControl* settings = nullptr;
};

// One row of the setter table: set acts on the live control, and expect makes the same change to a
// plain copy of the settings, which then serves as the reference.
struct Setting {
    const char* name;
    std::function<void(DefaultDataControl&)> set;
    std::function<void(DefaultData&)> expect; // the one field that changes in the file
};

// The rows include the edges. Help screens are known by the numbers 0 and 20, the latter stored in
// the field numbered 1, and an unknown number such as 5 alters no field. The rate list has three
// entries, so index 2 is the last valid one and 3 marks rating as complete instead of being
// stored.
const Setting kSettings[] = {
    {"SoundOff", [](auto& c) { c.SetSoundOnOff(false); }, [](auto& d) { d.IS_SOUND_ON = false; }},
    {"MusicOff", [](auto& c) { c.SetMusicOnOff(false); }, [](auto& d) { d.IS_MUSIC_ON = false; }},
    {"Swipe", [](auto& c) { c.SetSwipeSensitivity(15); }, [](auto& d) { d.SWIPE_SENSITIVITY = 15; }},
    {"ControlType", [](auto& c) { c.SetControlType(Constants::ControlType::SWIPE); },
     [](auto& d) { d.CONTROL_TYPE = Constants::ControlType::SWIPE; }},
    {"Height", [](auto& c) { c.SetCameraHeightOffset(-1.5f); },
     [](auto& d) { d.CAMERA_HEIGHT_OFFSET = -1.5f; }},
    {"FirstSettings", [](auto& c) { c.SetFirstSettingsShow(true); },
     [](auto& d) { d.IS_FIRST_SETTINGS_SHOWED = true; }},
    {"Story", [](auto& c) { c.SetStartStoryShowed(true); }, [](auto& d) { d.IS_START_STORY_SHOWED = true; }},
    {"Zoom", [](auto& c) { c.SetCameraZoom(5); }, [](auto& d) { d.CAMERA_ZOOM = 5; }},
    {"HelpScreen0", [](auto& c) { c.SetHelpScreenShowed(0, true); },
     [](auto& d) { d.IS_HELP_SCREEN_0_SHOWED = true; }},
    {"HelpScreen20", [](auto& c) { c.SetHelpScreenShowed(20, true); },
     [](auto& d) { d.IS_HELP_SCREEN_1_SHOWED = true; }},
    {"HelpScreen5ChangesNothing", [](auto& c) { c.SetHelpScreenShowed(5, true); }, [](auto&) {}},
    {"RateUsComplete", [](auto& c) { c.SetRateUsScreenShowComplete(); },
     [](auto& d) { d.IS_RATE_US_COMPLETE = true; }},
    {"RateIndexWithinList", [](auto& c) { c.SetRateScreenShowIndex(2); },
     [](auto& d) { d.RATE_SCREEN_SHOW_INDEX = 2; }},
    {"RateIndexPastListCompletes", [](auto& c) { c.SetRateScreenShowIndex(3); },
     [](auto& d) { d.IS_RATE_US_COMPLETE = true; }},
};

class DefaultDataSetting : public DefaultDataControlTest, public testing::WithParamInterface<Setting> {};

// Each setter writes the settings file at once with its one value changed and the others as they were.
TEST_P(DefaultDataSetting, WritesTheFileWithOnlyItsValueChanged) {
    // The reference must be read before the file is removed. Comparing whole records also catches
    // a setter that disturbs a neighbouring field.
    DefaultData expected = StoredSettings();
    // With the old file gone, the comparison below cannot be met by a leftover copy, which matters
    // most for the row that changes nothing.
    fs::remove(Path(FileNames::DEFAULT_DATA_SAVE_FILE_NAME));
    GetParam().set(*settings);
    GetParam().expect(expected);
    EXPECT_EQ(StoredSettings(), expected);
    // Loading again shows that the written file also restores the live record, not just that it
    // holds the right values.
    settings->LoadDefaultData();
    EXPECT_EQ(settings->Data(), expected);
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultDataSetting, testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefaultDataControlTest, RateIndexPastTheListKeepsTheIndex) {
    settings->SetRateScreenShowIndex(2);
    // Index 3 equals the list's length, so it only sets the completion flag and the 2 from the
    // call before survives.
    settings->SetRateScreenShowIndex(3);
    EXPECT_TRUE(settings->IsRateUsComplete());
    EXPECT_EQ(settings->RateScreenShowIndex(), 2);
}

TEST_F(DefaultDataControlTest, PlainAssignmentDoesNotSave) {
    // Data() gives access to the live record itself, so this assignment changes memory without
    // passing through a setter.
    settings->Data().IS_MUSIC_ON = false;
    EXPECT_TRUE(StoredSettings().IS_MUSIC_ON);
    settings->SaveDefaultData();
    EXPECT_FALSE(StoredSettings().IS_MUSIC_ON);
}

// Each single value differs from the first-launch one (30, 3, NORMAL and 1), so a field that was
// not taken over shows up in the checks.
RemoteConfigsData Fetched(std::vector<int> rate) {
    RemoteConfigsData d;
    d.INTERSTITIAL_ADS_DURATION = 60;
    d.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = 9;
    d.RATE_SCREEN_SHOW = MakeIntArray(std::move(rate));
    d.DIFFICULTY = Constants::DifficultyLevel::HARD;
    d.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = 0;
    return d;
}

TEST_F(DefaultDataControlTest, FetchedValuesTakeEffectAtOnceAndAreStored) {
    // Taken before the save on purpose: code that kept this handle from earlier must see the new
    // numbers too, which works only if the elements are overwritten in place.
    const IntArray heldArray = settings->RateScreenShow();
    settings->SaveRemoteConfigsData(Fetched({10, 30, 50}));
    EXPECT_EQ(*settings->RateScreenShow(), (std::vector<int>{10, 30, 50}));
    EXPECT_EQ(*heldArray, (std::vector<int>{10, 30, 50})) << "copied into the held array";
    EXPECT_EQ(settings->RateScreenShow(), settings->RemoteConfigs().RATE_SCREEN_SHOW);
    EXPECT_EQ(settings->InterstitialAdsDuration(), 60);
    EXPECT_EQ(settings->MinPlayCountForInterstitialShow(), 9);
    EXPECT_EQ(settings->Difficulty(), Constants::DifficultyLevel::HARD);
    EXPECT_EQ(settings->WatchAdsCountForDeathContinue(), 0);
    // The two records have separately made arrays, so this equality has to go by the elements.
    EXPECT_EQ(StoredRemote(), Fetched({10, 30, 50}));
}

// Here source and destination are the same record, so copying must not clear or resize the
// destination before it has read the source.
TEST_F(DefaultDataControlTest, TheHeldRecordItselfCanBePassed) {
    RemoteConfigsData& live = settings->RemoteConfigs();
    live.RATE_SCREEN_SHOW = MakeIntArray({7, 8, 9});
    live.DIFFICULTY = Constants::DifficultyLevel::EASY;
    settings->SaveRemoteConfigsData(live);
    EXPECT_EQ(*settings->RateScreenShow(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(StoredRemote().DIFFICULTY, Constants::DifficultyLevel::EASY);
}

// The held array has three entries: a shorter list fills the first ones, a longer one is cut.
TEST_F(DefaultDataControlTest, FetchedListOfOtherLengths) {
    settings->SaveRemoteConfigsData(Fetched({1, 2}));
    // The 35 is left over from the first-launch list 5, 20, 35, since the fetched list has nothing
    // for the third place.
    EXPECT_EQ(*settings->RateScreenShow(), (std::vector<int>{1, 2, 35}));
    settings->SaveRemoteConfigsData(Fetched({4, 5, 6, 7}));
    EXPECT_EQ(*settings->RateScreenShow(), (std::vector<int>{4, 5, 6}));
    // The file receives the held array after the copy, so the 7 that was cut off is not stored
    // either.
    EXPECT_EQ(*StoredRemote().RATE_SCREEN_SHOW, (std::vector<int>{4, 5, 6}));
}

// The file cannot be replaced: the error is logged, the fresh values still apply.
TEST_F(DefaultDataControlTest, UnsavedFetchStillApplies) {
    // A directory standing at the temporary file's name keeps that file from being written, which
    // makes the save fail without touching the real file.
    fs::create_directory(Path(FileNames::REMOTE_CONFIGS_DATA_NAME) + ".tmp");
    settings->SaveRemoteConfigsData(Fetched({10, 30, 50}));
    EXPECT_EQ(Count(engine::LogLevel::Error, "Save Error: "), 1);
    EXPECT_EQ(settings->Difficulty(), Constants::DifficultyLevel::HARD);
    EXPECT_EQ(*settings->RateScreenShow(), (std::vector<int>{10, 30, 50}));
    // The stored list is still the first-launch one, so a failed save leaves the earlier file
    // readable.
    EXPECT_EQ(*StoredRemote().RATE_SCREEN_SHOW, (std::vector<int>{5, 20, 35}));
}

TEST_F(DefaultDataControlTest, CreatedOnFirstUseAsOneNamedObject) {
    EXPECT_EQ(DefaultDataControl::Instance(), settings);
    EXPECT_EQ(settings->gameObject().name, "Tarn.DefaultDataControl (Singleton)");
    EXPECT_EQ(settings->gameObject().sceneId(), 0);
    EXPECT_TRUE(settings->IsLevelFirstStart);
}

} // namespace
