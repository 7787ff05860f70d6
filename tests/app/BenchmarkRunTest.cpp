// A --benchmark replay reports the frames it played, and the benchmark options refuse to run without
// a replay to measure.
#include "App.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace {

const std::string kReplay = std::string(NORIX_SOURCE_CONTENT) + "/replays/Normal/Level 00.replay";

// The pointers in argv refer to the strings held by args, so the program name goes in first:
// inserting it afterwards could move the strings and leave the pointers dangling.
std::optional<int> Parse(std::vector<std::string> args, Options& options) {
    args.insert(args.begin(), "norix");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

} // namespace

TEST(BenchmarkRun, ReportsEveryFramePlayedAndTheMemoryFigures) {
    Options options;
    options.headless = true;
    options.benchmark = true;
    options.replay = kReplay;
    testing::internal::CaptureStdout();
    int code = App(options).Run();
    std::string out = testing::internal::GetCapturedStdout();
    // Stops on a failed run, where the searches below would only add noise to the real cause.
    ASSERT_EQ(code, 0) << out;

    std::smatch played, reported;
    ASSERT_TRUE(std::regex_search(out, played, std::regex(R"(completed after (\d+) frames)"))) << out;
    ASSERT_TRUE(std::regex_search(out, reported, std::regex(R"(benchmark headless: (\d+) frames)"))) << out;
    // Compares the digits of two separately printed lines, so a benchmark that skipped or
    // double-counted a frame would differ from the replay's own count.
    EXPECT_EQ(played[1], reported[1]);
    for (const char* line : {"benchmark frame time ms: p50 ", "benchmark step time ms: p50 ",
                             "benchmark step CPU ms: p50 ", "benchmark first frame ms: ",
                             "benchmark main-thread CPU per frame ms: ", "benchmark peak memory MiB: "})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    std::smatch memory;
    ASSERT_TRUE(std::regex_search(out, memory, std::regex(R"(MiB: ([\d.]+) resident, ([\d.]+) of it)")))
        << out;
    EXPECT_GT(std::stod(memory[1]), 0);
    EXPECT_GT(std::stod(memory[2]), 0); // our own heap is counted
    // The second figure is a share of the first, so it can equal the resident total but not exceed
    // it.
    EXPECT_LE(std::stod(memory[2]), std::stod(memory[1]));
}

TEST(BenchmarkRun, OptionsNeedAReplay) {
    // An exit of 2 means the options were refused; nullopt means parsing succeeded and the run may
    // go on. A level alone does not count as a replay, which the "--level" rows pin down.
    struct Case {
        std::vector<std::string> args;
        std::optional<int> exit;
    };
    const Case cases[] = {
        {{"--benchmark"}, 2},
        {{"--offscreen", "--level", "1"}, 2},
        {{"--benchmark", "--replay", kReplay}, std::nullopt},
        {{"--offscreen", "--benchmark", "--uncapped", "--replay", kReplay}, std::nullopt},
        {{"--uncapped"}, std::nullopt}, // the game's own window can run uncapped too
        {{"--headless", "--paced", "--benchmark", "--replay", kReplay}, std::nullopt},
        {{"--offscreen", "--paced", "--replay", kReplay}, std::nullopt},
        {{"--paced", "--replay", kReplay}, 2}, // a window keeps its pace already
        {{"--headless", "--paced", "--level", "1"}, 2},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that flags set by one row cannot satisfy or spoil the next.
        Options options;
        // Captured only to keep the expected refusals out of the test log; the text is dropped.
        testing::internal::CaptureStderr();
        std::optional<int> exit = Parse(c.args, options);
        testing::internal::GetCapturedStderr();
        std::string line;
        for (const std::string& a : c.args)
            line += a + " ";
        EXPECT_EQ(exit, c.exit) << line;
    }
}
