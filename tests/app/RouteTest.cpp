/*
 * Checks the route script parser: faults are reported with their line where one is to blame, and a
 * good script yields a route that is ready to run but not yet finished.
 */
#include "RouteInputSource.h"

#include <gtest/gtest.h>

namespace {

TEST(RouteScript, FaultsNameTheLineAndRefuseWhatTheyDoNotKnow) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A fractional level such as 2.5 is refused instead of being cut to 2, and 1e400 is refused
    // because it overflows a double.
    const Case cases[] = {
        {"level 2\nhop\n", "line 2: cannot read \"hop\""}, {"level 2\nright now\n", "line 2: cannot read"},
        {"level 2\nat\n", "line 2: cannot read"},          {"level 2\nat nan\n", "line 2: bad number"},
        {"level 2\nat 1e400\n", "line 2: bad number"},     {"level 2\nwait -1\n", "line 2: bad number"},
        {"level 2\nwait 4000\n", "line 2: bad number"},    {"level 2.5\n", "line 1: level out of range"},
        {"level 60\n", "line 1: level out of range"},      {"right\n", "the route names no level"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(RouteInputSource::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave " << error;
    }
}

TEST(RouteScript, ReadsItsCommands) {
    std::string error;
    auto route =
        RouteInputSource::Parse("# a route\nlevel 7\nright\nat 26.5 # the gap\njump\nwait 0.4\n", error);
    ASSERT_TRUE(route) << error;
    EXPECT_EQ(route->level, 7);
    // Parsing alone plays no step, so the commands are still ahead.
    EXPECT_FALSE(route->finished());
}

} // namespace
