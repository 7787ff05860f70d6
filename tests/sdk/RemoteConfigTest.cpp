// The remote-configuration stand-in against a local server and local files: defaults, fetch,
// activation, typed reads, the last-fetch information, and sources that fail in every way.
#include "sdk/remoteconfig/RemoteConfig.h"
#include "engine/core/Runtime.h"
#include "tests/engine/storage/TempDataDir.h"
#include "tests/sdk/LocalConfigServer.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

// Takes the static sdk::RemoteConfig through setting a source, fetching, activating and reading,
// and checks what it serves at each stage. kConfig is the body given to the LocalConfigServer;
// other sources are files in a temporary directory or addresses that fail. Fetch and Activate
// start a task and pass it to Await, which steps the fixture's Runtime until the task ends.
// Fetched values count only after activation, so a test that reads them calls Fetch, then
// Activate.
constexpr const char* kConfig = R"({"difficulty_android": "4", "interstitial_ads_duration_android": 45,
  "config_test_float": 2.5, "config_test_bool": "true", "huge": 99999999999999999999, "fraction": 1.5,
  "flag": true})";

class RemoteConfigTest : public ::testing::Test {
  protected:
    // The configuration is static and outlives the fixture, so a source, timeout or throttle left
    // by one test would otherwise leak into the next.
    void SetUp() override { sdk::RemoteConfig::Reset(); }
    void TearDown() override { sdk::RemoteConfig::Reset(); }

    // Steps frames until the task ends; a task that never ends fails the test after a bound.
    template <class T> void Await(const sdk::Task<T>& task) {
        // The bound is real time, not a count of frames: 20 seconds, however many steps fit in.
        auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            rt.Step(1.0f / 60);
            std::this_thread::sleep_for(1ms);
        }
        // ASSERT leaves Await, not the test that called it, so Fetch still returns the task after
        // a timeout.
        ASSERT_TRUE(task.IsCompleted());
    }
    // The default cache time of zero makes the fetch ask its source anew. The returned task has
    // ended unless Await gave up, so callers read its result or error at once.
    sdk::Task<bool> Fetch(const std::string& source, std::chrono::seconds cache = 0s) {
        sdk::RemoteConfig::SetSource(source);
        auto task = sdk::RemoteConfig::FetchAsync(cache);
        Await(task);
        return task;
    }
    void Activate() {
        auto task = sdk::RemoteConfig::ActivateAsync();
        Await(task);
    }

    norix_test::TempDataDir dir;
    engine::Runtime rt;
};

TEST_F(RemoteConfigTest, FetchedValuesTakeOverFromTheDefaultsOnlyOnceActivated) {
    norix_test::LocalConfigServer server(kConfig);
    // One default is also in kConfig and the other is not, so after activation the first must come
    // from the server and the second must still be the default.
    auto defaults = sdk::RemoteConfig::SetDefaultsAsync({{"config_test_float", 1.0}, {"config_test_int", 1}});
    Await(defaults);
    EXPECT_EQ(sdk::RemoteConfig::Info().lastFetchStatus, sdk::LastFetchStatus::Pending);

    // The second of slack allows for a fetch time rounded down to a whole second.
    auto before = std::chrono::system_clock::now() - 1s;
    auto fetch = Fetch(server.Url("/config"));
    EXPECT_TRUE(fetch.Result());
    sdk::ConfigInfo info = sdk::RemoteConfig::Info();
    EXPECT_EQ(info.lastFetchStatus, sdk::LastFetchStatus::Success);
    EXPECT_GE(info.fetchTime, before);
    EXPECT_EQ(sdk::RemoteConfig::GetValue("config_test_float").DoubleValue(), 1.0) << "not yet active";

    Activate();
    EXPECT_EQ(sdk::RemoteConfig::GetValue("config_test_float").DoubleValue(), 2.5);
    EXPECT_EQ(sdk::RemoteConfig::GetValue("config_test_float").Source(), sdk::ValueSource::RemoteValue);
    EXPECT_EQ(sdk::RemoteConfig::GetValue("config_test_int").Source(), sdk::ValueSource::DefaultValue);
    EXPECT_EQ(sdk::RemoteConfig::GetValue("nobody").Source(), sdk::ValueSource::StaticValue);
    EXPECT_EQ(sdk::RemoteConfig::GetValue("nobody").LongValue(), 0);
}

TEST_F(RemoteConfigTest, TypedReadsConvertWhatFitsAndRefuseTheRest) {
    norix_test::LocalConfigServer server(kConfig);
    Fetch(server.Url("/config"));
    Activate();
    auto value = [](const char* key) { return sdk::RemoteConfig::GetValue(key); };
    EXPECT_EQ(value("difficulty_android").LongValue(), 4) << "numbers written as text";
    EXPECT_EQ(value("interstitial_ads_duration_android").LongValue(), 45);
    EXPECT_TRUE(value("config_test_bool").BooleanValue());
    EXPECT_EQ(value("difficulty_android").StringValue(), "4");
    // About 1e20, well beyond the 9.2e18 a 64-bit integer can hold.
    EXPECT_THROW(value("huge").LongValue(), std::out_of_range);
    // A fraction is refused, not cut down to 1.
    EXPECT_THROW(value("fraction").LongValue(), std::invalid_argument);
    EXPECT_THROW(value("flag").LongValue(), std::invalid_argument);
}

TEST_F(RemoteConfigTest, FailingSourcesFaultTheFetchAndKeepWhatWasActive) {
    norix_test::LocalConfigServer server(kConfig);
    // Keeps the case of the hanging server to about half a second, well inside Await's 20.
    sdk::RemoteConfig::SetFetchTimeout(0.5f);
    Fetch(server.Url("/config"));
    Activate();
    std::string missingFile = dir.File("absent.json");
    std::string tooBig = dir.File("big.json");
    // 2 << 20 is 2,097,152 characters of padding in otherwise valid JSON, so size is the sole
    // fault. The temporary stream is closed at the end of the statement, before the file is
    // fetched.
    std::ofstream(tooBig) << "{\"pad\": \"" << std::string(2 << 20, 'x') << "\"}";
    // The throttled case has to stay last: a throttle makes later fetches fail as Throttled, which
    // would hide the Error the other cases expect.
    struct Case {
        const char* name;
        std::string source;
        sdk::FetchFailureReason reason;
    } cases[] = {
        {"garbage", server.Url("/garbage"), sdk::FetchFailureReason::Error},
        {"an array", server.Url("/array"), sdk::FetchFailureReason::Error},
        {"10 MB", server.Url("/big"), sdk::FetchFailureReason::Error},
        {"a server that hangs", server.Url("/hang"), sdk::FetchFailureReason::Error},
        {"nobody listening", "http://127.0.0.1:1/config", sdk::FetchFailureReason::Error},
        {"not found", server.Url("/nothing"), sdk::FetchFailureReason::Error},
        {"another scheme", "ftp://127.0.0.1/config", sdk::FetchFailureReason::Error},
        {"a missing file", missingFile, sdk::FetchFailureReason::Error},
        {"a file too large", tooBig, sdk::FetchFailureReason::Error},
        {"throttled", server.Url("/throttle"), sdk::FetchFailureReason::Throttled},
    };
    for (const Case& c : cases) {
        auto fetch = Fetch(c.source);
        EXPECT_TRUE(fetch.IsFaulted()) << c.name;
        EXPECT_FALSE(fetch.Error().empty()) << c.name;
        sdk::ConfigInfo info = sdk::RemoteConfig::Info();
        EXPECT_EQ(info.lastFetchStatus, sdk::LastFetchStatus::Failure) << c.name;
        EXPECT_EQ(info.lastFetchFailureReason, c.reason) << c.name;
        // Activating after a failed fetch must leave the earlier 45 in place.
        Activate();
        EXPECT_EQ(sdk::RemoteConfig::GetValue("interstitial_ads_duration_android").LongValue(), 45) << c.name;
    }
}

TEST_F(RemoteConfigTest, AThrottledServiceIsNotAskedAgainUntilTheThrottleEnds) {
    norix_test::LocalConfigServer server(kConfig);
    auto before = std::chrono::system_clock::now();
    Fetch(server.Url("/throttle"));
    EXPECT_GE(sdk::RemoteConfig::Info().throttledEndTime, before + 119s);
    // This address serves a good config, so the fault comes from the throttle still in force.
    auto again = Fetch(server.Url("/config"));
    EXPECT_TRUE(again.IsFaulted());
    EXPECT_EQ(sdk::RemoteConfig::Info().lastFetchFailureReason, sdk::FetchFailureReason::Throttled);
    // Stays zero although /throttle was fetched first, so that request is not part of this count.
    EXPECT_EQ(server.requests, 0);
}

TEST_F(RemoteConfigTest, ACacheExpirationKeepsRecentValuesWithoutAsking) {
    norix_test::LocalConfigServer server(kConfig);
    Fetch(server.Url("/config"));
    Fetch(server.Url("/config"), 3600s);
    EXPECT_EQ(server.requests, 1);
    Fetch(server.Url("/config"), 0s);
    EXPECT_EQ(server.requests, 2) << "zero always asks";
}

TEST_F(RemoteConfigTest, ALocalFileServesAsTheSource) {
    std::string file = dir.File("remote.json");
    std::ofstream(file) << R"({"watch_ads_count_for_death_continue_android": 3})";
    for (const std::string& source : {file, "file://" + file}) {
        auto fetch = Fetch(source);
        EXPECT_TRUE(fetch.Result()) << source;
        Activate();
        EXPECT_EQ(sdk::RemoteConfig::GetValue("watch_ads_count_for_death_continue_android").LongValue(), 3);
    }
}

} // namespace
