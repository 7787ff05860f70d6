/*
 * Checks how TextMetrics measures text and breaks it into lines and runs, calling it directly with
 * one fixed size and no render fixture. Widths are compared with one another or with loose bounds,
 * so no glyph width is written down here; only heights have a fixed formula, 1.2 times the size
 * per line.
 */
#include "engine/render/TextMetrics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kSize = 20;

TEST(TextMetricsTest, LinesAndHeights) {
    // Empty text still takes one line's height, 1.2 * 20 = 24, but no width.
    Vector2 empty = TextMetrics::Measure("", kSize);
    EXPECT_EQ(empty.x, 0);
    EXPECT_FLOAT_EQ(empty.y, 1.2f * kSize);
    Vector2 one = TextMetrics::Measure("LEVEL 07", kSize);
    Vector2 two = TextMetrics::Measure("LEVEL 07\nGO", kSize);
    EXPECT_GT(one.x, 4 * kSize * 0.5f);
    // "GO" is the shorter line, so the first alone sets the width, while the height doubles to 48.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_FLOAT_EQ(two.y, 2 * 1.2f * kSize);
    EXPECT_FLOAT_EQ(TextMetrics::Measure("LEVEL 07", 2 * kSize).x, 2 * one.x);
}

TEST(TextMetricsTest, RichTextTagsTakeNoSpaceUnlessRichTextIsOff) {
    const float plain = TextMetrics::Measure("12 gold", kSize).x;
    const struct {
        const char* text;
        bool richText;
        bool sameAsPlain;
    } cases[] = {
        {"<color=#FFD700>12</color> gold", true, true},
        {"<color=#FFD700FF>12</color> <b></b>gold", true, true},
        {"<color=#FFD700>12</color> gold", false, false},
        {"<size=40>12</size> gold", true, false}, // unknown tags are text
        {"<color=gold>12</color> gold", true, false},
    };
    // The widths are compared exactly, so a recognised tag must add nothing at all, even where it
    // splits the text into several runs.
    for (const auto& c : cases)
        EXPECT_EQ(TextMetrics::Measure(c.text, kSize, false, c.richText).x == plain, c.sameAsPlain) << c.text;
}

TEST(TextMetricsTest, LayoutSplitsColouredAndBoldRuns) {
    Color white{1, 1, 1, 1};
    auto lines = TextMetrics::Layout("a<color=#FF0000>b<b>c</b></color>d\ne", kSize, white, false, true);
    ASSERT_EQ(lines.size(), 2u);
    const auto& runs = lines[0].runs;
    // A run ends wherever colour or boldness changes. Bold nests inside the colour, so "c" is both
    // red and bold, and the closing tags bring "d" back to white.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_TRUE(runs[2].bold);
    EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].text, "d");
    EXPECT_EQ(runs[3].color, white);
    EXPECT_EQ(lines[1].runs[0].text, "e");
    // A stray closing tag cannot pop the base style.
    auto stray = TextMetrics::Layout("</color>x", kSize, white, false, true);
    EXPECT_EQ(stray[0].runs[0].color, white);
}

TEST(TextMetricsTest, WrapsAtSpacesAndKeepsLongWordsWhole) {
    const float word = TextMetrics::RunWidth("TOUCH", kSize, false);
    // The limit is 1.2 times the first word: "TOUCH" fits, "TOUCH TO" does not. The space at the
    // break goes to neither line.
    auto lines = TextMetrics::Layout("TOUCH TO PLAY", kSize, Color{}, false, false, word * 1.2f);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "TOUCH");
    EXPECT_EQ(lines[1].runs[0].text, "TO PLAY");
    for (auto& line : lines)
        EXPECT_LE(line.width, word * 1.2f);
    // The limit is a single size, 20, and there is no space to break at, so the word stays on one
    // line that is wider than asked.
    auto narrow = TextMetrics::Layout("INVISIBLE", kSize, Color{}, false, false, kSize);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].runs[0].text, "INVISIBLE");
}

TEST(TextMetricsTest, BoldIsWiderAndBrokenUtf8IsMeasured) {
    EXPECT_GT(TextMetrics::Measure("LEVEL", kSize, true).x, TextMetrics::Measure("LEVEL", kSize, false).x);
    EXPECT_GT(TextMetrics::Measure("\xC3\xA9t\xE9", kSize).x, 0); // "ét" then a cut-off sequence
}

} // namespace
} // namespace engine
