/*
 * Follows a clip reference from its name to a file and on to decoded samples. Resolve picks a file
 * below the generated or content folder, Get decodes it and keeps the result, and an AudioSource
 * that gets no clip stays silent after one warning. The tests write their own files under the
 * fixture's root, so order of search and failure can be set up exactly. Parameterised cases carry
 * a label that serves both as test name and as printed value.
 */
#include "AudioTestSupport.h"

#include <fstream>

namespace engine::test {
namespace {

using AudioClipCacheTest = AudioFixture;

// The files are created first, then the reference is resolved and compared with the one path that
// should win.
struct ResolveCase {
    const char* label;
    std::vector<const char*> files; // relative to the test root
    const char* reference;
    const char* expected; // relative to the test root; empty: none
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it failures print the raw bytes of the case.
void PrintTo(const ResolveCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioClipResolveTest : public AudioFixture, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(AudioClipResolveTest, GeneratedBeforeContentAndWavBeforeOgg) {
    const ResolveCase& c = GetParam();
    for (const char* file : c.files) {
        // An ofstream does not create folders, so without this the file would silently not be
        // written.
        std::filesystem::create_directories((root / file).parent_path());
        // A single letter is enough, because Resolve chooses by name and does not decode.
        std::ofstream(root / file) << "x";
    }
    // Nothing found is an empty string. Joining the root with an empty path would give the root
    // folder instead, so that case is handled apart.
    const std::string expected = *c.expected ? (root / c.expected).string() : "";
    EXPECT_EQ(AudioClipCache::Resolve(c.reference), expected);
}

// The folder outranks the extension, and a reference that brings its own extension matches only
// that: "audio/a.ogg" passes over the generated a.wav. FolderIsNoClip creates a directory called
// a.wav, which must not count as a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipResolveTest,
    ::testing::Values(ResolveCase{"ContentWav", {"content/audio/a.wav"}, "audio/a", "content/audio/a.wav"},
                      ResolveCase{"GeneratedWins",
                                  {"generated/audio/a.wav", "content/audio/a.wav"},
                                  "audio/a",
                                  "generated/audio/a.wav"},
                      ResolveCase{"ContentOgg", {"content/audio/a.ogg"}, "audio/a", "content/audio/a.ogg"},
                      ResolveCase{"WavBeforeOgg",
                                  {"content/audio/a.ogg", "content/audio/a.wav"},
                                  "audio/a",
                                  "content/audio/a.wav"},
                      ResolveCase{"ExplicitExtension",
                                  {"generated/audio/a.wav", "content/audio/a.ogg"},
                                  "audio/a.ogg",
                                  "content/audio/a.ogg"},
                      ResolveCase{"Missing", {"content/audio/b.wav"}, "audio/a", ""},
                      ResolveCase{"FolderIsNoClip", {"content/audio/a.wav/x"}, "audio/a", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioClipCacheTest, UnsafeReferencesAreRefused) {
    // A file the references below would reach if they were followed.
    std::ofstream(root / "secret.wav") << "x";
    // Covers an empty reference, an absolute path, parent steps at the start and in the middle, an
    // empty segment, a backslash, a trailing slash and a leading dot. IsValidReference and Resolve
    // are both asked, so neither may accept what the other refuses.
    for (const char* reference : {"", "/etc/passwd", "../secret", "audio/../../secret", "audio//a",
                                  "audio\\a", "audio/", "./audio/a"}) {
        EXPECT_FALSE(AudioClipCache::IsValidReference(reference)) << reference;
        EXPECT_EQ(AudioClipCache::Resolve(reference), "") << reference;
    }
    // Digits, underscores, capitals and spaces are allowed within a segment.
    EXPECT_TRUE(AudioClipCache::IsValidReference("audio/jump_1"));
    EXPECT_TRUE(AudioClipCache::IsValidReference("levels/Normal/Level 00"));
}

struct LoadCase {
    const char* label;
    const char* file;
    // A libsndfile format, the container combined with the sample encoding.
    int format;
    int sampleRate;
};
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioClipLoadTest : public AudioFixture, public ::testing::WithParamInterface<LoadCase> {};

// Whatever the container, the clip ends up as 16-bit samples at the file's own rate; nothing is
// resampled.
TEST_P(AudioClipLoadTest, DecodesToSixteenBitSamples) {
    const LoadCase& c = GetParam();
    WriteTone(content / c.file, 0.5, c.format, c.sampleRate);
    const auto clip = AudioClipCache::Get("audio/tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "audio/tone");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->sampleRate(), c.sampleRate);
    EXPECT_NEAR(clip->length(), 0.5, 0.01);
    int16_t peak = 0;
    for (int16_t s : clip->samples())
        peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
    // Half of the 16-bit range, 32768 / 2. The margin leaves room for Vorbis, which does not
    // restore samples exactly.
    EXPECT_NEAR(peak, 16384, 600);
    // The second request must return the same object, not decode the file again.
    EXPECT_EQ(AudioClipCache::Get("audio/tone"), clip);
}

// Both WAV cases use one reference with different rates, so a clip kept from one case into the
// next would fail the rate check.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipLoadTest,
    ::testing::Values(LoadCase{"Wav22k", "audio/tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050},
                      LoadCase{"Wav44k", "audio/tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100},
                      LoadCase{"Ogg", "audio/tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100}),
    [](const auto& info) { return std::string(info.param.label); });

struct MissingCase {
    const char* label;
    const char* reference;
    const char* fileContent; // written as content/<reference>.wav when set
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioClipMissingTest : public AudioFixture, public ::testing::WithParamInterface<MissingCase> {};

// Asks for the clip three times, by Play and PlayOneShot and again after a frame, and allows one
// warning in total.
TEST_P(AudioClipMissingTest, WarnsOnceNamingTheClipAndStaysSilent) {
    const MissingCase& c = GetParam();
    if (c.fileContent) {
        std::filesystem::create_directories((content / c.reference).parent_path());
        std::ofstream(content / (std::string(c.reference) + ".wav")) << c.fileContent;
    }
    // Created before the source, so a warning given while the source is being set up is counted
    // too.
    LogTap log;
    AudioSource& source = MakeSource(c.reference);
    source.Play();
    source.PlayOneShot(source.clip);
    runtime->Step(0.1f);
    source.Play();
    EXPECT_TRUE(recorder().plays().empty());
    EXPECT_FALSE(source.isPlaying());
    // Must stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find(std::string("\"") + c.reference + "\""), std::string::npos)
        << log.warnings[0];
}

// Three ways to have no clip: no file, a file that is found but cannot be decoded, and a reference
// that is refused before any search.
INSTANTIATE_TEST_SUITE_P(Cases, AudioClipMissingTest,
                         ::testing::Values(MissingCase{"Unknown", "audio/no_such_clip", nullptr},
                                           MissingCase{"NotASound", "audio/broken",
                                                       "this is not a wave file"},
                                           MissingCase{"EscapingPath", "../outside", nullptr}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace engine::test
