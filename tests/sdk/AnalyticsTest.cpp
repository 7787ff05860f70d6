// The analytics stand-in: the availability check, the collection switch, the event log and its rules.
#include "sdk/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/engine/storage/TempDataDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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
        engine::Log::SetListener(nullptr);
    }
    sdk::DependencyStatus Check() {
        auto task = sdk::Analytics::CheckAndFixDependenciesAsync();
        EXPECT_FALSE(task.IsCompleted()) << "answers in a later frame";
        rt.Step(1.0f / 60);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : sdk::Analytics::ReadEvents(dir.path()))
            names.push_back(e.name);
        return names;
    }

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
    EXPECT_EQ(events[1].parameters, R"({"ad_platform":"AppLovin","value":0.25,"count":3})");
    EXPECT_LT(events[0].id, events[1].id);
    EXPECT_EQ(events[0].time.size(), 23u) << events[0].time;
}

TEST_F(AnalyticsTest, NamesOutsideTheServiceRulesAreDropped) {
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
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Check(), sdk::DependencyStatus::UnavailableOther);
}

TEST_F(AnalyticsTest, AServiceSwitchedOffByConfigurationIsUnavailable) {
    sdk::Analytics::SetServiceEnabled(false);
    EXPECT_EQ(Check(), sdk::DependencyStatus::UnavailableDisabled);
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    sdk::Analytics::LogEvent("c_death");
    EXPECT_TRUE(Names().empty());
}

} // namespace
