#include "ReplayScript.h"

#include <gtest/gtest.h>

namespace {

using E = engine::InputEvent;

TEST(ReplayScript, CommandsCompileToFrames) {
    std::string error;
    auto s = ReplayScript::Parse(
        "level 2\nfps 60\nhold right 0.5 # run\ntap jump\nwait 0.1\npress left\nframes 3\n"
        "release left\n",
        error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->level, 2);
    using engine::Key;
    std::map<long, std::vector<E>> expected{
        {0, {E::KeyDown(Key::Right)}}, {30, {E::KeyUp(Key::Right), E::KeyDown(Key::Space)}},
        {31, {E::KeyUp(Key::Space)}},  {36, {E::KeyDown(Key::Left)}},
        {39, {E::KeyUp(Key::Left)}},
    };
    EXPECT_EQ(s->events, expected);
    EXPECT_EQ(s->lastFrame, 40);
}

TEST(ReplayScript, WrittenScriptReadsBackTheSame) {
    std::string error;
    auto s = ReplayScript::Parse(
        "level 4\ndifficulty Hard\nseed 9\nscreen 800 600\npress right\nwait 1\ntap jump\n"
        "75 finger_down 1 300 40.5\n80 finger_up 1 310 40\nwait 2\n",
        error);
    ASSERT_TRUE(s);
    auto again = ReplayScript::Parse(s->Write(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->events, s->events);
    EXPECT_EQ(again->lastFrame, s->lastFrame);
    EXPECT_EQ(again->difficulty, "Hard");
    EXPECT_EQ(again->seed, 9u);
    EXPECT_EQ(again->screenWidth, 800);
    EXPECT_EQ(s->events.at(75).front(), E::FingerDown(1, {300, 40.5f}));
    EXPECT_EQ(again->screenWidth, 800);
    EXPECT_EQ(s->events.at(75).front(), E::FingerDown(1, {300, 40.5f}));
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
        {"press right\n", "the replay names no level or scene"},
        {"level 1\nframes many\n", "line 2: bad frame count"},
        {"level 1\n12 key_down Nope\n", "line 2:"},
        {"level 1\n12 key_down Nope\n", "line 2:"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayScript::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
