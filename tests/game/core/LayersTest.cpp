// The game's folders are layers: a folder includes only itself and the folders below it, so a
// change low down never needs one higher up. The order is the one docs/ARCHITECTURE.md gives.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first.
const std::vector<std::string> kLayers = {"core",    "persistence", "camera", "audio", "player",  "traps",
                                          "enemies", "world",       "level",  "ui",    "services"};

int Rank(const std::string& folder) {
    for (size_t i = 0; i < kLayers.size(); ++i)
        if (kLayers[i] == folder) return static_cast<int>(i);
    return -1;
}

TEST(Layers, NoGameFolderIncludesAFolderAboveIt) {
    const fs::path game = fs::path(NORIX_TEST_DATA) / ".." / ".." / "game";
    const std::regex include(R"(#include\s+"game/([a-z]+)/([^"]+)\")");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), game);
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) continue;
        const std::string folder =
            relative.begin()->string(); // files at game/ itself tie the folders together
        ++files;
        ASSERT_GE(Rank(folder), 0) << "game/" << folder << " has no place in the layer order";
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            ASSERT_GE(Rank(target), 0) << "game/" << target << " has no place in the layer order";
            const std::string edge = relative.generic_string() + " -> " + target + "/" + m[2].str();
            EXPECT_LE(Rank(target), Rank(folder)) << edge;
        }
    }
    EXPECT_GT(files, 100) << "the game folder was not found at " << game;
}

} // namespace
