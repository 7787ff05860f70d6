// The game's services on their stand-ins, over the real templates and a small fixture level: a level
// with gold, a stone and the exit door in the "Normal" folder and a marked copy in the "Hard" folder.
// Each test has its own content and data folder and its own services configuration (build.json).
#pragma once
#include "engine/core/ContentPaths.h"
#include "engine/core/Resources.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/SaveLoad.h"
#include "game/player/Norix.h"
#include "game/services/AdsControl.h"
#include "game/services/ApplovinControl.h"
#include "game/services/FirebaseRemote.h"
#include "game/services/ServicesConfig.h"
#include "sdk/ads/AdMediation.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "sdk/social/Social.h"
#include "tests/game/ui/HudFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace servicestest {

// Builds a level file whose root object carries the given name, so a test can tell which folder a
// level came from. Gold, stone and exit stand in a row at x 3, 6 and 12, and tests that walk the
// player through the level rely on these positions.
inline std::string LevelJson(const std::string& name) {
    return R"({"name": ")" + name + R"(",
  "components": [{"type": "LevelInfo"}, {"type": "LevelSaveControl"}],
  "children": [
    {"name": "Ground", "template": "world/GroundCore", "position": [10, -0.5, 0], "scale": [60, 1, 1]},
    {"name": "Gold", "template": "world/Gold", "position": [3, 1, 0]},
    {"name": "Stone", "template": "world/StoneBlue", "position": [6, 1, 0]},
    {"name": "Exit", "template": "world/LevelExit", "position": [12, 0, 0]}
  ]})";
}

// SetUp builds a private content folder, StartServices writes build.json and loads the services,
// and StartLevel adds the game scene's objects. A test changes the mediation or analytics members
// before StartServices, since they are written to the file there. Events are read back from the
// data folder, so they can still be read after the runtime is replaced.
class ServicesFixture : public uitest::HudFixture {
  protected:
    static constexpr float kLatency = 0.5f; // of every ad load
    static constexpr float kCountdown = 5;  // of a rewarded advertisement

    void SetUp() override {
        HudFixture::SetUp();
        ResetServices();
        std::string real = std::string(NORIX_TEST_DATA) + "/../../content";
        content = root + "/content";
        std::filesystem::create_directories(content + "/levels/Normal");
        std::filesystem::create_directories(content + "/levels/Hard");
        std::filesystem::create_directories(content + "/config");
        // The shipped folders are linked, so the tests use the real templates. The levels and
        // config folders are real directories of the test's own, so writing into them leaves the
        // shipped content alone.
        for (const char* folder :
             {"animators", "audio", "effects", "game", "player", "textures", "ui", "world", "traps", "services"})
            std::filesystem::create_directory_symlink(real + "/" + folder, content + "/" + folder);
        std::ofstream(content + "/levels/Normal/Level 00.json") << LevelJson("Level 00");
        std::ofstream(content + "/levels/Normal/Level 01.json") << LevelJson("Level 01");
        // Hard gets level 01 alone; the missing Hard level 00 is what the fallback to Normal is
        // tested with.
        std::ofstream(content + "/levels/Hard/Level 01.json") << LevelJson("Hard Level 01");
        engine::ContentPaths::SetContentDir(content);
        // Resources cached under the previous content folder must not be served for this one.
        engine::Resources::ClearCache();
        mediation = {{"fillRate", 1}, {"loadLatency", kLatency}, {"rewardedSeconds", kCountdown}};
    }
    void TearDown() override {
        HudFixture::TearDown();
        ResetServices();
        // The override is static, so one left by a test would carry over into the next.
        ADS::ServicesConfig::remoteConfigOverride.reset();
    }
    // Clears the state that the services keep outside the runtime. Tests that imitate a restart
    // call it between two runtimes, because it leaves the saved data and the event log in place.
    static void ResetServices() {
        sdk::Analytics::Reset();
        sdk::RemoteConfig::Reset();
        sdk::Social::Reset();
        ADS::ServicesConfig::Reload();
    }

    // Writes the configuration and brings up the persistent services objects of the first scene.
    void StartServices(const std::string& remoteSource = "") {
        nlohmann::json config = {
            {"ads",
             {{"sdkKey",
               "u8jzPde0IgxLd6GncfBAepfJBd0Kh8oOOL8dKLzd_ocJ2isAjIhKtJ0RlgLKOmxgJTeKdNnFRIBXuDL7DxtpYl"},
              {"interstitialAdUnitId", "729fae923d5a4fd1"},
              {"rewardedAdUnitId", "2aabfe228f219e9c"},
              {"bannerAdUnitId", "b0eb53f16947ccf2"},
              {"mediation", mediation}}},
            {"analytics", analytics},
            {"remoteConfig", {{"source", remoteSource}, {"timeout", 0.5}}}};
        std::ofstream(content + "/config/build.json") << config.dump();
        // The file must be written before this reload, and the reload must come before the
        // services are loaded, as they start from the configuration.
        ADS::ServicesConfig::Reload();
        rt->CreateObject("Save Load")->AddComponent<Tarn::SaveLoad>();
        for (const char* path : {"services/Ads", "services/Firebase", "services/Facebook"})
            Load(path);
        Frames(2);
    }
    // The game scene's own objects: the level starts at once.
    void StartLevel() {
        for (const char* path : {"game/GameControl", "game/CameraRig", "ui/HUD"})
            Load(path);
        hud = rt->Find("HUD");
        Frames(60);
    }
    // Runs frames until the run's one fetch has ended and its values are applied (bounded).
    void AwaitRemoteConfig() {
        // The fetch runs in real time, so the limit is on the wall clock. Both conditions are
        // needed: the service must report itself ready and the fetch must no longer be pending. A
        // failed or throttled fetch ends the wait too, and one that is still pending at the limit
        // fails the assertion below.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        auto* remote = FirebaseGame::FirebaseRemote::Instance();
        while (std::chrono::steady_clock::now() < giveUp &&
               (!remote->isRemoteConfigReady ||
                sdk::RemoteConfig::Info().lastFetchStatus == sdk::LastFetchStatus::Pending)) {
            rt->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(sdk::RemoteConfig::Info().lastFetchStatus, sdk::LastFetchStatus::Pending);
        Frames(3); // activation, then the values
    }
    // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames, which becomes 20
    // instead of 19.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    Game::Norix* Player() const {
        // Needs a level creator with its player, so StartLevel comes first. The result is null if
        // the player is not a Norix.
        return dynamic_cast<Game::Norix*>(Game::LevelCreator::Instance()->NorixDark());
    }
    void MovePlayerTo(float x) {
        // The player is placed there at once and does not cross what lies between; the frames
        // afterwards let the objects at the new place react.
        Player()->transform().SetPosition({x, 0.5f, 0});
        Frames(3);
    }
    static sdk::AdMediation& Mediation() { return sdk::AdMediation::Get(); }
    static ADS::ApplovinControl& Applovin() { return *ADS::AdsControl::Instance()->applovinControl; }

    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        // The two impression events are left out, so that advertisements shown along the way do
        // not disturb the exact lists. Count is built on this and therefore gives 0 for both.
        for (auto& e : sdk::Analytics::ReadEvents(engine::DataPath::Get()))
            if (e.name != "ad_impression" && e.name != "custom_ad_impression") names.push_back(e.name);
        return names;
    }
    int Count(const std::string& event) const {
        auto names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

    std::string content;
    nlohmann::json mediation;
    // Starts as an empty object, because a default json value would be null and would be written
    // to the file as such. SetUp refills mediation but leaves this one as it is.
    nlohmann::json analytics = nlohmann::json::object();
};

} // namespace servicestest
