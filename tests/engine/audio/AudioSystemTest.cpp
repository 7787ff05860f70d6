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
    runtime.reset();
    LogTap log;
    runtime = std::make_unique<Runtime>();
    ASSERT_TRUE(runtime->headless);
    EXPECT_STREQ(AudioSystem::Get().backend().name(), "silent");
    EXPECT_TRUE(log.warnings.empty());
}

// Switching backends must not leave sources holding voices of the old one.
TEST_F(AudioSystemTest, SwitchingBackendsStopsWhatPlays) {
    AudioSource& source = MakeSource("audio/tone");
    source.loop = true;
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    AudioSystem::Get().UseSilent();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(recorder().plays().size(), 1u);
}

} // namespace
} // namespace engine::test
