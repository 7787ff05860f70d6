// The remote configuration in the game: fetched once the analytics service is up, checked value by
// value, stored into the remote-configuration record and applied to the live settings at once.
#include "game/level/LevelInfo.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/RemoteConfigsData.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/sdk/LocalConfigServer.h"

namespace servicestest {
namespace {

using D = Constants::DifficultyLevel;

// The defaults are the values in force when nothing valid comes from the server. A case lists
// fields from the left up to the last one it changes: {3600} changes the duration alone, while a
// different count needs all four.
struct Expected {
    int duration = 30;
    std::vector<int> rate{5, 20, 35};
    D difficulty = D::NORMAL;
    int watchAds = 1;
};

// A test writes or serves a configuration, starts the services with it as the source and waits for
// the fetch to end. ExpectApplied then checks the live settings, StoredRecord the record on disk,
// and Logged the lines written on the way.
class FirebaseRemoteTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The listener is set after the base SetUp, so what was logged during that is not
        // collected. Errors go into both lists.
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            logged.push_back(text);
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
    }
    std::string WriteRemote(const std::string& json) const {
        std::string file = root + "/remote.json";
        std::ofstream(file) << json;
        return file;
    }
    void ExpectApplied(const Expected& e, const std::string& what) {
        auto& s = Settings();
        EXPECT_EQ(s.InterstitialAdsDuration(), e.duration) << what;
        // The list is optional and is dereferenced on the next line, so this has to be an ASSERT.
        // It leaves this helper but not the test that called it.
        ASSERT_TRUE(s.RateScreenShow()) << what;
        EXPECT_EQ(*s.RateScreenShow(), e.rate) << what;
        EXPECT_EQ(s.Difficulty(), e.difficulty) << what;
        EXPECT_EQ(s.WatchAdsCountForDeathContinue(), e.watchAds) << what;
        EXPECT_EQ(s.MinPlayCountForInterstitialShow(), 3) << what << ": never set remotely";
    }
    // Reads the record back from disk, independently of the live settings. If it is absent the
    // check fails, but a default record is returned so that the caller can carry on.
    Tarn::RemoteConfigsData StoredRecord() {
        auto record =
            Tarn::SaveLoad::LoadData<Tarn::RemoteConfigsData>(Tarn::FileNames::REMOTE_CONFIGS_DATA_NAME);
        EXPECT_TRUE(record.has_value());
        return record.value_or(Tarn::RemoteConfigsData{});
    }
    // Counts the lines that contain the text rather than equal it, so a line that ends in a
    // changing time can be matched by its beginning.
    int Logged(const std::string& part) const {
        return static_cast<int>(std::count_if(logged.begin(), logged.end(),
                                              [&](auto& l) { return l.find(part) != std::string::npos; }));
    }

    std::vector<std::string> logged;
};

TEST_F(FirebaseRemoteTest, FetchedValuesAreStoredAndAppliedAtOnce) {
    // The three numbered keys become one list of play counts. A difficulty of 4 means HARD, and a
    // watch count of 0 is a valid value that must not be taken for a missing one.
    StartServices(WriteRemote(R"({"interstitial_ads_duration_android": 45, "rate_screen_show_android_0": 6,
        "rate_screen_show_android_1": 21, "rate_screen_show_android_2": 36, "difficulty_android": 4,
        "watch_ads_count_for_death_continue_android": 0})"));
    AwaitRemoteConfig();
    Expected e{45, {6, 21, 36}, D::HARD, 0};
    ExpectApplied(e, "live");
    Tarn::RemoteConfigsData stored = StoredRecord();
    EXPECT_EQ(stored.INTERSTITIAL_ADS_DURATION, 45);
    EXPECT_EQ(*stored.RATE_SCREEN_SHOW, e.rate);
    EXPECT_EQ(stored.DIFFICULTY, D::HARD);
    EXPECT_EQ(stored.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE, 0);
    for (const char* line : {"RemoteConfig configured and ready!", "RC Fetch completed successfully!",
                             "Remote data loaded and ready (last fetch time ", "REMOTE CONFIGS DATA LOADED!"})
        EXPECT_EQ(Logged(line), 1) << line;
}

TEST_F(FirebaseRemoteTest, HostileValuesAreRefusedOrClampedOneByOne) {
    // A value that is too large is clamped, 99999999 to 3600 and 5000000000 to 100; the latter
    // exceeds a 32-bit int, so the limit must apply before any narrowing. Negative, fractional or
    // wrongly typed values leave the default, as does 1e300. Each key stands alone: 7 and -1 for
    // the first two play counts give 7, 20, 35. The difficulty is also accepted as text, either
    // "2" or "HARD".
    struct Case {
        const char* name;
        const char* json;
        Expected expected;
    } cases[] = {
        {"a negative duration", R"({"interstitial_ads_duration_android": -5})", {}},
        {"a huge duration", R"({"interstitial_ads_duration_android": 99999999})", {3600}},
        {"a duration beyond 64 bits", R"({"interstitial_ads_duration_android": 1e300})", {}},
        {"a fractional count", R"({"watch_ads_count_for_death_continue_android": 1.5})", {}},
        {"a huge count",
         R"({"watch_ads_count_for_death_continue_android": 5000000000})",
         {30, {5, 20, 35}, D::NORMAL, 100}},
        {"text for a count", R"({"watch_ads_count_for_death_continue_android": "lots"})", {}},
        {"an object for a count", R"({"watch_ads_count_for_death_continue_android": {"n": 2}})", {}},
        {"one negative play count",
         R"({"rate_screen_show_android_0": 7, "rate_screen_show_android_1": -1})",
         {30, {7, 20, 35}}},
        {"an unknown difficulty", R"({"difficulty_android": 9})", {}},
        {"no difficulty", R"({"difficulty_android": 0})", {}},
        {"a truth value for the difficulty", R"({"difficulty_android": true})", {}},
        {"the difficulty as text", R"({"difficulty_android": "2"})", {30, {5, 20, 35}, D::EASY}},
        {"the difficulty by name", R"({"difficulty_android": "HARD"})", {30, {5, 20, 35}, D::HARD}},
        {"nothing set", R"({})", {}},
        {"not an object", R"([1, 2, 3])", {}},
        {"not JSON", R"(interstitial_ads_duration_android=5)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so that values stored by the one before cannot pass for
        // defaults.
        TearDown();
        SetUp();
        StartServices(WriteRemote(c.json));
        AwaitRemoteConfig();
        ExpectApplied(c.expected, c.name);
        // The message is evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        // Whatever came, the record on disk is whole and holds what is in force.
        Tarn::RemoteConfigsData stored = StoredRecord();
        EXPECT_EQ(stored.INTERSTITIAL_ADS_DURATION, c.expected.duration);
        ASSERT_TRUE(stored.RATE_SCREEN_SHOW);
        EXPECT_EQ(stored.RATE_SCREEN_SHOW->size(), 3u);
    }
}

TEST_F(FirebaseRemoteTest, AFetchThatTimesOutLeavesTheDefaults) {
    norix_test::LocalConfigServer server("{}");
    // The request gets no answer, so the half-second timeout that StartServices writes into the
    // configuration ends it.
    StartServices(server.Url("/hang"));
    AwaitRemoteConfig();
    ExpectApplied({}, "after the timeout");
    EXPECT_EQ(Logged("RC Fetch encountered an error."), 1);
    EXPECT_EQ(Logged("RC Fetch failed for unknown reason"), 1);
    // This line accompanies applied values, so its absence shows that the failed fetch did not go
    // on to the applying step.
    EXPECT_EQ(Logged("REMOTE CONFIGS DATA LOADED!"), 0);
}

TEST_F(FirebaseRemoteTest, AThrottledFetchIsLoggedWithItsEnd) {
    norix_test::LocalConfigServer server("{}");
    StartServices(server.Url("/throttle"));
    AwaitRemoteConfig();
    // Just the beginning is matched, because the time that follows differs from run to run.
    EXPECT_EQ(Logged("RC Fetch throttled until "), 1);
    ExpectApplied({}, "throttled");
}

TEST_F(FirebaseRemoteTest, HardFromTheServerPicksTheHardFolderFromTheNextLevelOnAndStaysOffline) {
    norix_test::LocalConfigServer server(R"({"difficulty_android": 4})");
    StartServices(server.Url("/config"));
    AwaitRemoteConfig();
    ASSERT_EQ(Settings().Difficulty(), D::HARD);
    auto* creator = rt->CreateObject("Level Creator")->AddComponent<Game::LevelCreator>();
    ASSERT_TRUE(creator->CreateLevel(1));
    // The level in the Hard folder carries the name "Hard Level 01" inside its file, which tells
    // it from the Normal one.
    EXPECT_EQ(creator->levelInfo->gameObject().name, "Hard Level 01");
    creator->DestroyCurrentLevel();
    // The fixture writes level 0 into the Normal folder alone, so the creator has to fall back
    // although the difficulty is still HARD.
    ASSERT_TRUE(creator->CreateLevel(0));
    EXPECT_EQ(creator->levelInfo->gameObject().name, "Level 00")
        << "Normal stands in for a missing Hard level";

    // The next launch cannot reach the server: the stored value holds.
    rt.reset();
    // The data folder is kept while the runtime and the services start anew, so HARD can only come
    // from the record stored by the first launch.
    ResetServices();
    rt = std::make_unique<engine::Runtime>();
    rt->project().scenes.clear();
    // The first server is still running, so the source is changed to a local port where no answer
    // is expected.
    StartServices("http://127.0.0.1:1/config");
    AwaitRemoteConfig();
    EXPECT_EQ(Settings().Difficulty(), D::HARD);
}

} // namespace
} // namespace servicestest
