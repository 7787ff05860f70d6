// Every shipped replay completes its level in the end state stored for it, and broken replays are refused
// with a usage error.
#include "App.h"
#include "StateDigest.h"
#include "engine/core/ContentPaths.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <spdlog/fmt/fmt.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ShippedReplays() {
    std::vector<std::string> files;
    for (auto& entry : fs::recursive_directory_iterator(fs::path(NORIX_SOURCE_CONTENT) / "replays"))
        if (entry.path().extension() == ".replay") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

int RunReplay(const std::string& file, std::optional<int> level = std::nullopt) {
    Options options;
    options.headless = true;
    options.replay = file;
    options.level = level;
    App app(options);
    return app.Run();
}

// "Normal/Level 00.replay d6ca2b5b82e92692": each replay, relative to content/replays, and the hash of its
// end state, so that a change to the simulation shows in the level it touches.
std::map<std::string, std::string> StoredEndStates() {
    std::map<std::string, std::string> hashes;
    std::ifstream stored(fs::path(NORIX_TEST_DATA) / "app" / "replay-states.txt");
    for (std::string line; std::getline(stored, line);)
        if (auto space = line.rfind(' '); space != std::string::npos)
            hashes[line.substr(0, space)] = line.substr(space + 1);
    return hashes;
}

class ShippedReplay : public testing::TestWithParam<std::string> {};

TEST_P(ShippedReplay, CompletesItsLevelInItsStoredEndState) {
    Options options;
    options.headless = true;
    options.replay = GetParam();
    App app(options);
    ASSERT_EQ(app.Run(), 0);
    const std::string name =
        fs::relative(GetParam(), fs::path(NORIX_SOURCE_CONTENT) / "replays").generic_string();
    const std::string hash = fmt::format("{:016x}", StateDigest::Hash(app.finalState()));
    const auto stored = StoredEndStates();
    auto it = stored.find(name);
    ASSERT_NE(it, stored.end()) << "no end state stored for it; the line is: " << name << " " << hash;
    EXPECT_EQ(hash, it->second) << "the line for a change meant to alter it: " << name << " " << hash
                                << "\nend state:\n"
                                << app.finalState();
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedReplay, testing::ValuesIn(ShippedReplays()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = fs::path(info.param).parent_path().filename().string() + "_" +
                                                fs::path(info.param).stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(BrokenReplay, IsAUsageError) {
    fs::path dir = fs::temp_directory_path() / ("norix-replay-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "garbage.replay") << "level 0\nhop hop\n";
    std::ofstream(dir / "level3.replay") << "level 3\npress right\nwait 1\n";
    EXPECT_EQ(RunReplay((dir / "missing.replay").string()), 2);
    EXPECT_EQ(RunReplay((dir / "garbage.replay").string()), 2);
    EXPECT_EQ(RunReplay((dir / "level3.replay").string(), 1), 2); // asked for level 1
    fs::remove_all(dir);
}

// A content folder like the shipped one whose Level 03 does not parse: every other entry is a link to the
// shipped content, so only the damaged level differs.
fs::path ContentWithBrokenLevel(const fs::path& dir) {
    const fs::path shipped = NORIX_SOURCE_CONTENT;
    const fs::path content = dir / "content";
    fs::create_directories(content / "levels" / "Normal");
    for (auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "levels")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    for (auto& entry : fs::directory_iterator(shipped / "levels" / "Normal"))
        if (entry.path().filename() != "Level 03.json")
            fs::create_symlink(entry.path(), content / "levels" / "Normal" / entry.path().filename());
    std::ofstream(content / "levels" / "Normal" / "Level 03.json") << "{\"objects\": [";
    return content;
}

// A run that completes its level but cannot save it, or a level that cannot be played, is an error.
TEST(ReplayRun, FailedSavesAndUnplayableLevelsFailTheRun) {
    fs::path dir = fs::temp_directory_path() / ("norix-replay-run-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "not-a-folder") << "x";
    std::ofstream(dir / "level3.replay") << "level 3\npress right\nwait 1\n";
    const std::string level0 = (fs::path(NORIX_SOURCE_CONTENT) / "replays/Normal/Level 00.replay").string();
    Options unsaved;
    unsaved.headless = true;
    unsaved.replay = level0;
    unsaved.dataDir = (dir / "not-a-folder").string();
    EXPECT_EQ(App(unsaved).Run(), 1);

    const std::string shippedContent = engine::ContentPaths::ContentDir();
    engine::ContentPaths::SetContentDir(ContentWithBrokenLevel(dir).string());
    EXPECT_EQ(RunReplay((dir / "level3.replay").string()), 1);
    engine::ContentPaths::SetContentDir(shippedContent);
    fs::remove_all(dir);
}

} // namespace

// Landing right before the seam of two tiles of the same height once left Norix stuck against the side
// of the next block.
TEST(Route, RunsOnAcrossATileSeamAfterLanding) {
    Options options;
    options.route = std::string(NORIX_TEST_DATA) + "/app/seam.route";
    App app(options);
    EXPECT_EQ(app.Run(), 3); // the route reached its end; the level is not completed by it
}
