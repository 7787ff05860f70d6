/*
 * Checks how the audio system picks and swaps its output: a device that cannot be opened, a
 * headless start, and a switch made while a clip plays. The tests use the fixture's runtime or
 * replace it with a new one, then read the outcome from the silent backend's record, the log tap
 * or the sources themselves.
 */
#include "AudioTestSupport.h"

namespace engine::test {
namespace {

class AudioSystemTest : public AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        WriteTone(generated / "audio" / "tone.wav", 0.2);
    }
};

TEST_F(AudioSystemTest, UnopenableDeviceFallsBackToSilenceWithOneWarning) {
    LogTap log;
    EXPECT_FALSE(AudioSystem::Get().UseDevice("Norix test device that does not exist"));
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("does not exist"), std::string::npos) << log.warnings[0];
    ASSERT_NE(AudioSystem::Get().recorder(), nullptr);
    AudioSource& source = MakeSource("audio/tone");
    source.pitch = 1.4f;
    source.Play();
    runtime->Run(3, 1.0f / 60);
    ASSERT_EQ(recorder().plays().size(), 1u);
    EXPECT_FLOAT_EQ(recorder().plays()[0].pitch, 1.4f);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(AudioSystemTest, HeadlessRuntimePicksTheSilentBackendQuietly) {
    // The fixture's runtime has to go first: the tap must be listening before the new runtime
    // picks its backend, or a warning from that moment would be missed.
    runtime.reset();
    LogTap log;
    runtime = std::make_unique<Runtime>();
    ASSERT_TRUE(runtime->headless);
    EXPECT_STREQ(AudioSystem::Get().backend().name(), "silent");
    EXPECT_TRUE(log.warnings.empty());
}

// Switching backends must not leave sources holding voices of the old one: their ids would
// name other sources' voices in the new backend.
TEST_F(AudioSystemTest, SwitchingBackendsStopsWhatPlays) {
    AudioSource& first = MakeSource("audio/tone");
    first.loop = true;
    first.Play();
    ASSERT_TRUE(first.isPlaying());
    AudioSystem::Get().UseSilent();
    EXPECT_FALSE(first.isPlaying());
    AudioSource& second = MakeSource("audio/tone");
    second.loop = true;
    second.Play();
    first.Play();
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    EXPECT_EQ(recorder().voiceCount(), 2u);
    // Play is called three times in all, but the record starts afresh with the new backend, so
    // just the two calls after the switch are counted.
    EXPECT_EQ(recorder().plays().size(), 2u);
}

} // namespace
} // namespace engine::test
