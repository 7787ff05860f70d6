// Listens to the clips the build generates from content/audio/recipes.json, by numbers: each must
// be there, be audible, stay clear of clipping and DC, start and end without a click, and last
// about as long as what it names.
#include "engine/audio/AudioClip.h"
#include "engine/core/ContentPaths.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace engine::test {
namespace {

// One expected clip. The name serves as file name, recipe name and test name at once, the two
// lengths are inclusive limits in seconds, and loop decides which checks on the ends apply.
struct ClipCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loop;
};
// GoogleTest finds this by argument type and prints the clip's name in place of the raw bytes of
// the struct.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

// A clip added to or dropped from the recipes needs the same change here, or RecipeTable fails.
// Names must be unique and made of letters, digits and underscores, because GoogleTest takes them
// as test names.
constexpr ClipCase kClips[] = {
    {"jump_1", 0.1, 0.35, false},
    {"jump_2", 0.1, 0.35, false},
    {"jump_3", 0.1, 0.35, false},
    {"death", 0.4, 1.5, false},
    {"create", 0.3, 1.5, false},
    {"energy_box_collect", 0.2, 1.0, false},
    {"electric", 0.3, 1.5, false},
    {"stone_collect", 0.3, 1.5, false},
    {"power_jump", 0.2, 0.8, false},
    {"level_complete", 1.0, 4.0, false},
    {"level_complete_stone", 1.0, 4.0, false},
    {"level_complete_golds", 0.8, 4.0, false},
    {"door_open", 0.5, 2.0, false},
    {"water_splash", 0.3, 1.2, false},
    {"switch_press", 0.04, 0.3, false},
    {"switch_release", 0.04, 0.3, false},
    {"stakes_out", 0.1, 0.6, false},
    {"stakes_in", 0.1, 0.6, false},
    {"column_strike", 0.3, 1.5, false},
    {"bullet_shot", 0.08, 0.4, false},
    {"bullet_impact", 0.05, 0.4, false},
    {"missile_explosion", 0.8, 2.5, false},
    {"spear_throw", 0.2, 0.8, false},
    {"spear_land", 0.2, 0.8, false},
    {"missile_flight", 0.5, 3.0, true},
    {"thing_shot_flight", 0.25, 2.0, true},
    {"thing_impact", 0.1, 0.6, false},
    {"power_ball_impact", 0.2, 1.0, false},
    {"saliva_spit", 0.1, 0.5, false},
    {"eat", 0.2, 0.8, false},
    {"burst", 0.1, 0.5, false},
    {"box_burst", 0.2, 0.8, false},
    {"platform_break", 0.3, 1.2, false},
    {"mud_loop", 1.0, 8.0, true},
    {"pendulum_swing", 1.0, 4.0, true},
    {"ui_click", 0.02, 0.15, false},
    {"music_loop", 8.0, 60.0, true},
    {"ui_panel", 0.1, 0.4, false},
    {"ui_back", 0.1, 0.4, false},
    {"ui_tick", 0.02, 0.15, false},
    {"level_start", 0.5, 2.0, false},
    {"gold_collect", 0.1, 0.5, false},
    {"square_alert", 0.2, 0.6, false},
    {"land", 0.08, 0.3, false},
    {"music_front", 8.0, 60.0, true},
    {"music_world_1", 8.0, 60.0, true},
    {"music_world_2", 8.0, 60.0, true},
    {"music_world_3", 8.0, 60.0, true},
};

struct Levels {
    double peak = 0;
    double rms = 0;
    double mean = 0;
    double meanStep = 0; // average change between neighbouring samples
};

// Measures the samples from "from" up to but not including "to", as fractions of full scale. The
// range must not be empty, or the mean and RMS become 0/0. For 0, 16384, 0, -16384 the peak is
// 0.5, the mean 0, the RMS about 0.354 and the mean step 0.5.
Levels Measure(const std::vector<int16_t>& s, size_t from, size_t to) {
    Levels l;
    double sum = 0, squares = 0, steps = 0;
    for (size_t i = from; i < to; ++i) {
        const double v = s[i] / 32768.0;
        l.peak = std::max(l.peak, std::abs(v));
        sum += v;
        squares += v * v;
        if (i > from) steps += std::abs(v - s[i - 1] / 32768.0);
    }
    const double n = static_cast<double>(to - from);
    l.mean = sum / n;
    l.rms = std::sqrt(squares / n);
    // n samples have n - 1 steps between them. The lower limit of 1 makes a single sample give 0
    // instead of dividing by zero.
    l.meanStep = steps / std::max(1.0, n - 1);
    return l;
}

class GeneratedClipTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(GeneratedClipTest, SoundsLikeAFinishedClip) {
    const ClipCase& c = GetParam();
    const std::string file = ContentPaths::GeneratedDir() + "/audio/" + c.name + ".wav";
    std::string error;
    const auto clip = AudioClip::Load(file, c.name, error);
    ASSERT_NE(clip, nullptr) << file << ": " << error << " (the sfx_clips target makes it)";
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_TRUE(clip->sampleRate() == 44100 || clip->sampleRate() == 22050) << clip->sampleRate();
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);

    const auto& s = clip->samples();
    const Levels all = Measure(s, 0, s.size());
    // Levels are fractions of full scale: a peak of 0.25 is about -12 dB and an RMS of 0.02 about
    // -34 dB.
    EXPECT_GT(all.peak, 0.25) << "too quiet";
    EXPECT_LT(all.peak, 0.97) << "at the edge of clipping";
    EXPECT_GT(all.rms, 0.02) << "mostly silence";
    EXPECT_LT(std::abs(all.mean), 0.005) << "DC offset";
    // One hundredth of full scale, so a first or last sample of up to 327 either way passes.
    const double click = 0.01;
    if (!c.loop) {
        EXPECT_LT(std::abs(s.front() / 32768.0), click) << "starts with a click";
        EXPECT_LT(std::abs(s.back() / 32768.0), click) << "ends with a click";
        // A clip played once has no seam to check and may fade away, so the loop checks below
        // would not suit it.
        return;
    }
    // A loop wraps without a jump at the seam and has no dead stretch.
    const double seam = std::abs(s.back() - s.front()) / 32768.0;
    // When a loop wraps, the last and first samples become neighbours, so their gap is judged
    // against the clip's usual step. With a mean step of 0.02 the gap may reach just under 0.17.
    EXPECT_LT(seam, 8 * all.meanStep + click) << "seam jump";
    // Whole division can leave up to three samples at the end unmeasured: 44103 samples give
    // quarters of 11025 and 3 left over.
    const size_t quarter = s.size() / 4;
    for (size_t q = 0; q < 4; ++q)
        EXPECT_GT(Measure(s, q * quarter, (q + 1) * quarter).rms, 0.3 * all.rms) << "quarter " << q;
}

INSTANTIATE_TEST_SUITE_P(Clips, GeneratedClipTest, ::testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

// How loud a short sound is heard: the RMS of its loudest tenth of a second.
double LoudestTenth(const AudioClip& clip) {
    const auto& s = clip.samples();
    // At 44100 Hz the window is 4410 samples and moves on by 1102, so windows overlap and a short
    // burst is not split between two. A clip shorter than a tenth of a second is measured once, as
    // a whole.
    const size_t window = std::min<size_t>(s.size(), clip.sampleRate() / 10);
    double best = 0;
    for (size_t from = 0; from + window <= s.size(); from += window / 4)
        best = std::max(best, Measure(s, from, from + window).rms);
    return best;
}

TEST(GeneratedClipLoudness, NoOneShotStandsOutAndTheJumpsMatch) {
    std::vector<double> jumps;
    for (const ClipCase& c : kClips) {
        // Loops are left out, as the limit below is meant for sounds that play once.
        if (c.loop) continue;
        std::string error;
        const auto clip =
            AudioClip::Load(ContentPaths::GeneratedDir() + "/audio/" + c.name + ".wav", c.name, error);
        ASSERT_NE(clip, nullptr) << c.name << ": " << error;
        const double heard = LoudestTenth(*clip);
        // -13 dB is an RMS of about 0.224 of full scale.
        EXPECT_LT(20 * std::log10(heard), -13.0) << c.name << " is louder than the other sounds";
        // Matches at the start of the name, so jump_1 to jump_3 are taken and power_jump is not.
        if (std::string(c.name).rfind("jump_", 0) == 0) jumps.push_back(heard);
    }
    ASSERT_EQ(jumps.size(), 3u);
    // Gives iterators, which the size check above makes valid to read. The 1.5 dB allowed between
    // them is a ratio of about 1.19: 0.100 and 0.118 pass, 0.100 and 0.120 do not.
    auto [quiet, loud] = std::minmax_element(jumps.begin(), jumps.end());
    // One of the three is picked at random for each jump: they must sound alike.
    EXPECT_LT(20 * std::log10(*loud / *quiet), 1.5);
}

TEST(RecipeTable, MakesExactlyTheGamesClips) {
    std::ifstream in(ContentPaths::ContentDir() + "/audio/recipes.json");
    ASSERT_TRUE(in) << ContentPaths::ContentDir();
    // Broken JSON throws here, as a missing "clips" or "name" does in the loop, so a damaged table
    // fails the test instead of counting as empty.
    const auto root = nlohmann::json::parse(in);
    std::set<std::string> recipes, expected;
    for (const auto& clip : root.at("clips"))
        recipes.insert(clip.at("name").get<std::string>());
    for (const auto& c : kClips)
        expected.insert(c.name);
    // Compared both ways: a clip without a recipe fails, and so does a recipe without a row in the
    // table. Their order does not matter.
    EXPECT_EQ(recipes, expected);
}

} // namespace
} // namespace engine::test
