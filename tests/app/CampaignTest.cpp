// The whole game from a fresh start: every Normal level's replay, played in order on one player's
// progress, completes its level and moves the frontier on, until the game is completed.
#include "App.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/PlayerData.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int LEVEL_COUNT = 60;

Tarn::PlayerData StoredProgress(const fs::path& data) {
    std::ifstream in(data / "plyr.dat", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Tarn::NrbfRecordReader::Read<Tarn::PlayerData>(bytes);
}

TEST(Campaign, EveryLevelInOrderFromAFreshStartCompletesTheGame) {
    // The process id keeps simultaneous test runs apart. Clearing the folder first matters because
    // a failed ASSERT below leaves without reaching the final clean-up.
    const fs::path data = fs::temp_directory_path() / ("norix-campaign-" + std::to_string(::getpid()));
    fs::remove_all(data);
    int gold = 0;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "Level %02d.replay", level);
        const fs::path replay = fs::path(NORIX_SOURCE_CONTENT) / "replays" / "Normal" / name;
        ASSERT_TRUE(fs::exists(replay)) << replay << " is missing";
        // Each level gets a new App but the same data folder, so progress passes from one level to
        // the next through the saved file.
        Options options;
        options.headless = true;
        options.replay = replay.string();
        options.dataDir = data.string();
        ASSERT_EQ(App(options).Run(), 0) << "level " << level << " was not completed";
        const Tarn::PlayerData progress = StoredProgress(data);
        // Levels count from 0: after level 0 the stored value must be 1, and after level 59 it
        // must be 60, one past the last.
        ASSERT_EQ(progress.CURRENT_LEVEL, level + 1) << "after level " << level;
        // A level may add no gold, so equality passes here; the check after the loop requires some
        // overall.
        EXPECT_GE(progress.TOTAL_GOLDS, gold) << "gold lost after level " << level;
        gold = progress.TOTAL_GOLDS;
    }
    EXPECT_GT(gold, 0);
    fs::remove_all(data);
}

} // namespace
