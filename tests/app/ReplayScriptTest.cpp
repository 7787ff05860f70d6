#include "ReplayScript.h"

#include <gtest/gtest.h>

namespace {

using E = ReplayEvent;
using K = ReplayKey;

TEST(ReplayScript, CommandsCompileToFrames) {
    std::string error;
    auto s = ReplayScript::Parse(
        "level 2\nfps 60\nhold right 0.5 # run\ntap jump\nwait 0.1\npress left\nframes 3\n"
        "release left\n",
        error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->level, 2);
    std::map<long, std::vector<E>> expected{
        {0, {{K::Right, true}}},  {30, {{K::Right, false}, {K::Jump, true}}},
        {31, {{K::Jump, false}}}, {36, {{K::Left, true}}},
        {39, {{K::Left, false}}},
    };
    EXPECT_EQ(s->events, expected);
    EXPECT_EQ(s->lastFrame, 40);
}

TEST(ReplayScript, WrittenScriptReadsBackTheSame) {
    std::string error;
    auto s = ReplayScript::Parse("level 4\ndifficulty Hard\nseed 9\npress right\nwait 1\ntap jump\nwait 2\n",
                                 error);
    ASSERT_TRUE(s);
    auto again = ReplayScript::Parse(s->Write(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->events, s->events);
    EXPECT_EQ(again->lastFrame, s->lastFrame);
    EXPECT_EQ(again->difficulty, "Hard");
    EXPECT_EQ(again->seed, 9u);
}

TEST(ReplayScript, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"level 1\nhop right\n", "line 2: cannot read"},
        {"level 1\npress up\n", "line 2: unknown key \"up\""},
        {"level 1\nwait -1\n", "line 2: bad duration"},
        {"level 1\nwait 1x\n", "line 2: bad duration"},
        {"level 99\n", "line 1: level out of range"},
        {"press right\n", "the replay names no level"},
        {"level 1\nframes many\n", "line 2: bad frame count"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayScript::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
