/*
 * Exercises the replay script parser: how commands become events keyed by frame, whether a written
 * script parses back to the same events, and how bad input is reported. Parse gives an empty
 * result on a fault and fills the error string, which the tests search for a fragment instead of
 * comparing it whole. Load is tested only on paths it must turn down.
 */
#include "ReplayScript.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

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
    // At 60 fps the half-second hold covers 30 frames, so Right goes down at 0 and up at 30. The
    // tap presses Space at 30 and releases it at 31 without delaying what follows: the 0.1 s wait
    // adds 6 frames to 30, giving 36, and three more give 39. Within frame 30 the events keep the
    // order of the script.
    std::map<long, std::vector<E>> expected{
        {0, {E::KeyDown(Key::Right)}}, {30, {E::KeyUp(Key::Right), E::KeyDown(Key::Space)}},
        {31, {E::KeyUp(Key::Space)}},  {36, {E::KeyDown(Key::Left)}},
        {39, {E::KeyUp(Key::Left)}},
    };
    EXPECT_EQ(s->events, expected);
    // One past the last event, the release at 39.
    EXPECT_EQ(s->lastFrame, 40);
}

TEST(ReplayScript, WrittenScriptReadsBackTheSame) {
    std::string error;
    // Mixes timed commands with lines that name their frame directly, so both forms have to
    // survive the rewrite.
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

// Positions are written with every digit they need: a default stream would keep six.
TEST(ReplayScript, PositionsReadBackExactly) {
    std::string error;
    // With six digits 0.1234567 would be written as 0.123457, and the events would no longer
    // compare equal.
    auto s = ReplayScript::Parse(
        "level 3\n75 finger_down 1 300 42147483647.5\n76 finger_move 1 0.1234567 1e-7\n", error);
    ASSERT_TRUE(s) << error;
    auto again = ReplayScript::Parse(s->Write(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->events, s->events);
}

TEST(ReplayScript, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An expected text without a line number does not settle whether the message carries one. Rows
    // for a single count and for a sum of several are both needed, since each part can be in range
    // while the total is not.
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
        // Every count and time is bounded: a replay lasts at most an hour of its frames.
        {"level 1\n2147483647 key_down Space\n", "line 2: frame \"2147483647\" is past the longest run"},
        {"level 1\n216001 key_down Space\n", "the replay runs longer than an hour"},
        {"level 1\n99999999999 key_down Space\n", "line 2: bad frame number"},
        {"level 1\nframes 3000000000\n", "line 2: bad frame count"},
        {"level 1\nframes 1000000\nframes 1000000\nframes 1000000\nframes 1000000\n",
         "line 5: the replay runs longer than an hour"},
        {"level 1\nwait 3000\nwait 3000\n", "the replay runs longer than an hour"},
        {"level 1\nhold right 3601\n", "line 2: bad duration"},
        {"level 1\nwait nan\n", "line 2: bad duration"},
        {"level 1\nwait inf\n", "line 2: bad duration"},
        {"level 1\n10 finger_down 0 nan 3\n", "line 2: bad position"},
        {"level 1\n10 finger_down 0 1e400 3\n", "line 2: bad position"},
        {"level 60\n", "line 1: level out of range"},
        {"level 1\nfps 100000\n", "line 2: fps out of range"},
        {"level 1\nscreen 1 99999\n", "line 2: bad screen size"},
        {"level 1\ndifficulty Brutal\n", "line 2: unknown difficulty \"Brutal\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayScript::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// A bad line is quoted as a short excerpt, however long it is.
TEST(ReplayScript, EchoedInputIsCutShort) {
    // About a million characters, so echoing the word whole would far overshoot the limit below.
    // The three scripts put it where a command, a key name in press and a key name in an event
    // line are expected.
    const std::string longWord(1 << 20, 'x');
    for (const std::string& text : {"level 1\n" + longWord + "\n", "level 1\npress " + longWord + "\n",
                                    "level 1\n12 key_down " + longWord + "\n"}) {
        std::string error;
        EXPECT_FALSE(ReplayScript::Parse(text, error));
        EXPECT_LT(error.size(), 120u) << error.substr(0, 200);
        EXPECT_NE(error.find("..."), std::string::npos) << error;
    }
}

// Only a regular file is read: a FIFO would block the run for ever, a folder is no replay.
TEST(ReplayScript, OnlyRegularFilesAreRead) {
    // mkdtemp replaces the X's in place, which is why the pattern is a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "norix-replay-XXXXXX").string();
    const std::string dir = mkdtemp(pattern.data());
    // Nothing ever writes to this FIFO, so a Load that opened it for plain reading would hang the
    // test instead of failing it.
    ASSERT_EQ(::mkfifo((dir + "/fifo").c_str(), 0600), 0);
    for (const std::string& path : {dir + "/fifo", dir, dir + "/missing"}) {
        std::string error;
        EXPECT_FALSE(ReplayScript::Load(path, error)) << path;
        EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
