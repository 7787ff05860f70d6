/*
 * Pins the numeric limits of the command line from both sides: the largest accepted values and the
 * first ones past them. Both tests go through Parse, which builds an argv the way a shell would;
 * it yields 2 for a refusal and nothing when the options are accepted.
 */
#include "Options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::optional<int> Parse(std::vector<std::string> args, Options& options) {
    args.insert(args.begin(), "norix");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
}

// Out-of-range and non-finite numbers are refused with a short message.
TEST(Options, RefuseNumbersOutOfRange) {
    // The limits sit right beside the accepted ones below: 216001 frames against 216000, and level
    // 60 against 59.
    const std::vector<std::vector<std::string>> refused = {
        {"--fixed-dt", "nan"},  {"--fixed-dt", "inf"}, {"--fixed-dt", "0"}, {"--frames", "-1"},
        {"--frames", "1e9"},    {"--level", "60"},     {"--level", "-1"},   {"--scene", "-2"},
        {"--frames", "216001"}, {"--width", "0"},
    };
    for (const auto& args : refused) {
        Options options;
        testing::internal::CaptureStderr();
        std::optional<int> code = Parse(args, options);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2) << args[0] << " " << args[1];
        EXPECT_LT(message.size(), 200u) << message;
    }
}

TEST(Options, AcceptTheirRanges) {
    Options options;
    EXPECT_EQ(Parse({"--fixed-dt", "0.02", "--frames", "216000", "--level", "59"}, options), std::nullopt);
    EXPECT_FLOAT_EQ(options.fixedDt, 0.02f);
    EXPECT_EQ(options.frames, 216000);
    EXPECT_EQ(options.level, 59);
}

} // namespace
