// A shipped replay's end state is pinned by a stored hash, so a change that alters the simulation
// (physics, timing, level content, the order of callbacks) shows at once. A change meant to alter it
// re-records the replays and stores the new hash (docs/ARCHITECTURE.md, "Golden state").
#include "App.h"
#include "StateDigest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

namespace fs = std::filesystem;

namespace {

TEST(GoldenState, TheFirstLevelsReplayEndsInTheStoredState) {
    std::ifstream stored(fs::path(NORIX_TEST_DATA) / "app" / "golden-state.txt");
    std::string replay, expected;
    ASSERT_TRUE(std::getline(stored, replay) && std::getline(stored, expected)) << "golden-state.txt";
    Options options;
    options.headless = true;
    options.replay = (fs::path(NORIX_SOURCE_CONTENT) / "replays" / replay).string();
    App app(options);
    ASSERT_EQ(app.Run(), 0) << replay;
    const std::string state = app.finalState();
    EXPECT_EQ(fmt::format("{:016x}", StateDigest::Hash(state)), expected) << "end state:\n" << state;
}

TEST(GoldenState, TheDigestNamesWhatItCovers) {
    Options options;
    options.headless = true;
    std::ifstream stored(fs::path(NORIX_TEST_DATA) / "app" / "golden-state.txt");
    std::string replay;
    std::getline(stored, replay);
    options.replay = (fs::path(NORIX_SOURCE_CONTENT) / "replays" / replay).string();
    App app(options);
    ASSERT_EQ(app.Run(), 0);
    const std::string state = app.finalState();
    for (const char* part :
         {"frames ", "gold total ", "gold in level ", "stone ", "Level Complete Effect", "Main Camera"})
        EXPECT_NE(state.find(part), std::string::npos) << part << " missing from:\n" << state;
    EXPECT_NE(StateDigest::Hash(state), StateDigest::Hash(state + " "));
}

} // namespace
