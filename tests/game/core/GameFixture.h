// A headless runtime over a private content and data folder, with the game's types registered.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/DataPath.h"
#include "game/GameTypes.h"
#include "tests/game/core/RecordingPanels.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gametest {

// Tests write their content first, then call Start(), then step frames; `rt` is null until
// Start().
class GameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Game::RegisterGameTypes();
        auto& registry = engine::ComponentRegistry::Global();
        if (!registry.Has("RecordingPanels")) registry.Register<RecordingPanels>("RecordingPanels");
        // mkdtemp replaces the X's in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "norix-game-XXXXXX").string();
        root = mkdtemp(pattern.data());
        contentDir = root + "/content";
        std::filesystem::create_directories(contentDir);
        engine::ContentPaths::SetContentDir(contentDir);
        engine::DataPath::Set(root + "/data");
        // Tests reuse the same content paths in different folders; a cached entry could otherwise
        // carry over from an earlier test.
        engine::Resources::ClearCache();
        // The listener captures this fixture, so it must be detached before the fixture dies.
        // Errors go into both lists.
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
            logged.push_back(text);
        });
        savedMaximumDeltaTime = engine::Time::maximumDeltaTime;
    }
    // The runtime goes first, while its files and the listener still exist, so messages from its
    // tear-down are recorded too.
    void TearDown() override {
        rt.reset();
        engine::Time::maximumDeltaTime = savedMaximumDeltaTime;
        engine::Log::SetListener(nullptr);
        std::filesystem::remove_all(root);
    }

    // Writes content/<path>.json; call before Start().
    void Write(const std::string& path, const std::string& json) const {
        std::filesystem::path file = contentDir + "/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    void Start() {
        // Assigning alone would build the new runtime before destroying the old one, leaving two
        // alive at once.
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
    }
    // The default step makes 60 frames one second.
    void Frames(int n, float dt = 1.0f / 60) { rt->Run(n, dt); }

    // Needs Start() first; the runtime owns the result, so the pointer must not be used after `rt`
    // is reset.
    RecordingPanels* AddPanels() { return rt->CreateObject("HUD")->AddComponent<RecordingPanels>(); }

    std::string root, contentDir;
    std::unique_ptr<engine::Runtime> rt;
    std::vector<std::string> errors, logged;
    float savedMaximumDeltaTime = 0;
};

} // namespace gametest
