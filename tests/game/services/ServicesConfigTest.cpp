// The services' build configuration: the shipped file is complete and well formed, the environment
// overrides the key, and wrong types are refused with a warning while the rest is read.
#include "game/services/ServicesConfig.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/Analytics.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The configuration, the content folder and the log listener are global, so each test changes them
// and TearDown puts them back. A test points the content folder at the shipped files or at a
// temporary build.json, reloads, and then checks both the values and the complaints logged while
// reading.
class ServicesConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedContent = engine::ContentPaths::ContentDir();
        // Set before the reload below, so that warnings and errors from that load are collected
        // too.
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level != engine::LogLevel::Info) complaints.push_back(text);
        });
        ADS::ServicesConfig::Reload();
    }
    // The variable and the content folder are restored before the reload, so that the next reader
    // does not get this test's values. The listener captures this object and must be removed
    // before it is gone.
    void TearDown() override {
        unsetenv(ADS::ServicesConfig::SDK_KEY_VARIABLE);
        engine::ContentPaths::SetContentDir(savedContent);
        ADS::ServicesConfig::Reload();
        engine::Log::SetListener(nullptr);
        if (!temp.empty()) std::filesystem::remove_all(temp);
    }
    void UseContent(const std::string& json) {
        std::string pattern = (std::filesystem::temp_directory_path() / "norix-config-XXXXXX").string();
        // mkdtemp replaces the six X's in place, hence the local string that can be written to.
        // The path is kept in temp for TearDown; a second call in the same test would lose the
        // first folder.
        temp = mkdtemp(pattern.data());
        std::filesystem::create_directories(temp + "/config");
        std::ofstream(temp + "/config/build.json") << json;
        engine::ContentPaths::SetContentDir(temp);
        ADS::ServicesConfig::Reload();
    }

    std::string savedContent, temp;
    std::vector<std::string> complaints;
};

TEST_F(ServicesConfigTest, TheShippedConfigurationIsCompleteAndWellFormed) {
    engine::ContentPaths::SetContentDir(NORIX_SOURCE_CONTENT);
    ADS::ServicesConfig::Reload();
    const ADS::ServicesConfig& c = ADS::ServicesConfig::Get();
    EXPECT_TRUE(sdk::AdMediation::IsValidSdkKey(c.MaxSdkKey));
    for (const std::string& unit : {c.InterstitialAdUnitId, c.RewardedAdUnitId, c.BannerAdUnitId})
        EXPECT_TRUE(sdk::AdMediation::IsValidAdUnit(unit)) << unit;
    // The result is not needed: reading the section logs a complaint for what it refuses, and the
    // check below expects none.
    sdk::AdMediationConfig::FromJson(c.mediation);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(ServicesConfigTest, TheEnvironmentOverridesTheKeyAndWrongTypesAreRefused) {
    UseContent(
        R"({"ads": {"sdkKey": "from the file", "rewardedAdUnitId": 42, "bannerAdUnitId": "b0eb53f16947ccf2"},
                   "analytics": {"enabled": "yes", "batchSize": 2.5}, "remoteConfig": []})");
    // This comes after the reload in UseContent but before the first Get, which is early enough
    // for the override to count.
    setenv(ADS::ServicesConfig::SDK_KEY_VARIABLE, "from the environment", 1);
    const ADS::ServicesConfig& c = ADS::ServicesConfig::Get();
    EXPECT_EQ(c.MaxSdkKey, "from the environment");
    EXPECT_EQ(c.RewardedAdUnitId, "");
    EXPECT_EQ(c.BannerAdUnitId, "b0eb53f16947ccf2");
    EXPECT_TRUE(c.isAnalyticsOn);
    EXPECT_EQ(c.analyticsBatchSize, 20);
    // One complaint for each wrong type: the number as a unit id, the text for enabled, the
    // fraction for the batch size and the array for remoteConfig. The fields checked above keep
    // their defaults, an empty id, true and 20.
    EXPECT_EQ(complaints.size(), 4u);
    for (const std::string& line : complaints)
        EXPECT_EQ(line.find("from the"), std::string::npos) << "the key is never logged: " << line;
}

} // namespace
