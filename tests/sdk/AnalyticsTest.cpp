// The analytics stand-in: the availability check, the collection switch, the event log and its rules.
#include "sdk/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/engine/storage/TempDataDir.h"
#include "tests/sdk/LocalConfigServer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Exercises the static analytics service against a temporary data folder and, for uploads, a local
// HTTP server. Events pass from LogEvent through the collection switch and the name rules into a
// log on disk, which ReadEvents gives back; with a collector set they also wait there to be sent
// in batches. The service's state is shared by the whole process, so it is reset before and after
// each test. Asynchronous answers need the runtime to be stepped, which Check and Await do.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sdk::Analytics::Reset();
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        sdk::Analytics::Reset();
        // The listener captures this fixture, so it must be gone before the fixture is.
        engine::Log::SetListener(nullptr);
    }
    // One frame is enough for the answer, and the task must still be open before it.
    sdk::DependencyStatus Check() {
        auto task = sdk::Analytics::CheckAndFixDependenciesAsync();
        EXPECT_FALSE(task.IsCompleted()) << "answers in a later frame";
        rt.Step(1.0f / 60);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    // An upload takes real time, so frames alternate with short sleeps until the task completes or
    // 20 s have passed. A failed assertion leaves only this helper, not the test that called it.
    template <class T> void Await(const sdk::Task<T>& task) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            rt.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    // The ids of each batch the collector received.
    static std::vector<std::vector<long long>> Batches(const norix_test::LocalConfigServer& server) {
        // One inner list for each POST, in order of arrival: two events and then one give {{1, 2},
        // {3}}.
        std::vector<std::vector<long long>> batches;
        for (auto& body : server.Posted()) {
            auto& ids = batches.emplace_back();
            nlohmann::json doc = nlohmann::json::parse(body);
            for (auto& e : doc.at("events"))
                ids.push_back(e.at("id").get<long long>());
        }
        return batches;
    }
    // Reads the log back from disk, so a test sees what was stored and not what was passed in.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : sdk::Analytics::ReadEvents(dir.path()))
            names.push_back(e.name);
        return names;
    }

    // Members are destroyed in reverse order, so the folder outlives the runtime.
    norix_test::TempDataDir dir;
    engine::Runtime rt;
    std::vector<std::string> warnings;
};

TEST_F(AnalyticsTest, EventsAreKeptInOrderWithTheirParametersAndReadBack) {
    EXPECT_EQ(Check(), sdk::DependencyStatus::Available);
    sdk::Analytics::LogEvent("c_before_collection"); // collection is off until switched on
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    sdk::Analytics::LogEvent("c_play_level_00");
    sdk::Analytics::LogEvent("ad_impression",
                             {{"ad_platform", std::string("AppLovin")}, {"value", 0.25}, {"count", 3LL}});
    sdk::Analytics::SetAnalyticsCollectionEnabled(false);
    sdk::Analytics::LogEvent("c_after_collection");

    auto events = sdk::Analytics::ReadEvents(dir.path());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "c_play_level_00");
    EXPECT_EQ(events[0].parameters, "{}");
    EXPECT_EQ(events[1].name, "ad_impression");
    // Text, fraction and integer each keep their type, and the parameters stay in the order given,
    // not sorted by name.
    EXPECT_EQ(events[1].parameters, R"({"ad_platform":"AppLovin","value":0.25,"count":3})");
    EXPECT_LT(events[0].id, events[1].id);
    EXPECT_EQ(events[0].time.size(), 23u) << events[0].time;
}

TEST_F(AnalyticsTest, NamesOutsideTheServiceRulesAreDropped) {
    // 40 characters is the longest name kept and 41 is dropped. Spaces, quotes and a leading
    // underscore also lose the event.
    struct Case {
        std::string name;
        bool kept;
    } cases[] = {
        {"c_special_boss_room", true},
        {"t_level_complete_VERY_EASY_04", true},
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
        {"", false},
        {"_leading_underscore", false},
        {"c_special_boss room", false},
        {"c_special_'; DROP TABLE events; --", false},
    };
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        sdk::Analytics::LogEvent(c.name);
        if (c.kept) expected.push_back(c.name);
    }
    EXPECT_EQ(Names(), expected);
    // Parameters are judged with the event: 26 of them, or a single bad name among them, drop the
    // whole event and not just the parameter.
    std::vector<sdk::AnalyticsParameter> tooMany(26, {"p", 1LL});
    sdk::Analytics::LogEvent("c_many", tooMany);
    sdk::Analytics::LogEvent("c_bad_parameter", {{"bad name", 1LL}});
    EXPECT_EQ(Names(), expected);
}

TEST_F(AnalyticsTest, AnEventLogThatCannotBeWrittenDropsEventsWithOneWarning) {
    // The data folder holds a directory where the log's file would be.
    std::filesystem::create_directory(dir.File(sdk::Analytics::FILE_NAME));
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    for (int i = 0; i < 5; ++i)
        sdk::Analytics::LogEvent("c_death");
    // Five events fail and only the first may warn, so a broken disk does not flood the log.
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Check(), sdk::DependencyStatus::UnavailableOther);
}

TEST_F(AnalyticsTest, AServiceSwitchedOffByConfigurationIsUnavailable) {
    sdk::Analytics::SetServiceEnabled(false);
    EXPECT_EQ(Check(), sdk::DependencyStatus::UnavailableDisabled);
    // The service switch outranks the collection switch: turning collection on does not bring a
    // disabled service back.
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    sdk::Analytics::LogEvent("c_death");
    EXPECT_TRUE(Names().empty());
}

TEST_F(AnalyticsTest, EventsGoToTheCollectorInBatchesEachOnceItIsAccepted) {
    norix_test::LocalConfigServer server("{}");
    // The batch size is 2, so the first event waits and the second starts an upload by itself.
    sdk::Analytics::SetCollector(server.Url("/collect"), 2);
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    sdk::Analytics::LogEvent("c_play_level_00");
    EXPECT_TRUE(server.Posted().empty()) << "one event waits for its batch";
    sdk::Analytics::LogEvent("c_death", {{"value", 0.5}});
    auto running = sdk::Analytics::UploadAsync(); // the batch already started: nothing more
    // While a batch is on its way, another request completes at once with false and sends nothing
    // twice.
    EXPECT_TRUE(running.IsCompleted() && !running.Result());
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // There is no task to hold for the automatic upload, so its end is seen by the waiting count
    // reaching 0, which happens once the collector has accepted.
    while (sdk::Analytics::WaitingEvents() > 0 && std::chrono::steady_clock::now() < giveUp) {
        rt.Step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sdk::Analytics::LogEvent("c_death_00");
    EXPECT_EQ(sdk::Analytics::WaitingEvents(), 1);
    // An explicit upload also sends a batch that is not full, here the single event 3.
    auto last = sdk::Analytics::UploadAsync();
    Await(last);
    EXPECT_TRUE(last.Result());
    // With nothing waiting, the task is complete at once and false, without a request.
    auto nothing = sdk::Analytics::UploadAsync();
    EXPECT_TRUE(nothing.IsCompleted() && !nothing.Result());
    EXPECT_EQ(Batches(server), (std::vector<std::vector<long long>>{{1, 2}, {3}}));
    auto first = nlohmann::json::parse(server.Posted()[0]).at("events")[1];
    EXPECT_EQ(first.at("name"), "c_death");
    EXPECT_EQ(first.at("parameters").at("value"), 0.5);
}

TEST_F(AnalyticsTest, ARefusedBatchStaysForLater) {
    norix_test::LocalConfigServer server("{}");
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    // A lone event never fills the batch of 5 set below, so each upload in this test is one it
    // asks for itself.
    sdk::Analytics::LogEvent("c_death");
    // The first path answers 500; the second has no handler on the server, which makes it a 404.
    // Either way the event must go on waiting.
    for (std::string path : {"/reject", "/nothing-here"}) {
        sdk::Analytics::SetCollector(server.Url(path), 5);
        auto refused = sdk::Analytics::UploadAsync();
        Await(refused);
        EXPECT_FALSE(refused.Result()) << path;
        EXPECT_EQ(sdk::Analytics::WaitingEvents(), 1) << path;
    }
    sdk::Analytics::SetCollector("http://127.0.0.1:1/collect", 5, 0.5f);
    auto unreachable = sdk::Analytics::UploadAsync();
    Await(unreachable);
    EXPECT_FALSE(unreachable.Result());
    sdk::Analytics::SetCollector(server.Url("/collect"), 5);
    auto accepted = sdk::Analytics::UploadAsync();
    Await(accepted);
    EXPECT_TRUE(accepted.Result());
    // The event arrives once and still under id 1, so the failed attempts neither duplicated nor
    // renumbered it.
    EXPECT_EQ(Batches(server), (std::vector<std::vector<long long>>{{1}}));
    EXPECT_EQ(sdk::Analytics::WaitingEvents(), 0);

    sdk::Analytics::SetCollector("file:///etc/collector", 5);
    // The result is read without stepping a frame: an address with another scheme is refused
    // within the call.
    EXPECT_FALSE(sdk::Analytics::UploadAsync().Result()) << "only http(s) collectors";
}

} // namespace
