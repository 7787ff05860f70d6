// OpenAL Soft can mix into a WAV file instead of a sound card, which lets these tests hear the real
// backend on machines without one. The driver is chosen before the library first starts.
#include "engine/audio/OpenALAudioBackend.h"
#include "AudioTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace engine::test {
namespace {

const std::filesystem::path& WaveDir() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("norix_openal_" + std::to_string(getpid()));
    return dir;
}

// Removes the driver's folder once every test of the process has run.
class WaveDirCleanup : public ::testing::Environment {
  public:
    void TearDown() override { std::filesystem::remove_all(WaveDir()); }
};

const bool kWaveDriver = [] {
    std::filesystem::create_directories(WaveDir());
    const auto conf = WaveDir() / "alsoft.conf";
    std::ofstream(conf) << "drivers = wave\n[wave]\nfile = " << (WaveDir() / "mix.wav").string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    // At exit, not after the tests: listing the tests runs none but makes the folder too.
    std::atexit([] { std::filesystem::remove_all(WaveDir()); });
    return true;
}();

struct Channels {
    double left = 0;
    double right = 0;
};

// Peak level of each channel of what the device mixed.
Channels ReadMix() {
    SF_INFO info{};
    SNDFILE* f = sf_open((WaveDir() / "mix.wav").c_str(), SFM_READ, &info);
    if (!f) return {};
    std::vector<float> frame(static_cast<size_t>(info.channels));
    Channels peak;
    while (sf_readf_float(f, frame.data(), 1) == 1) {
        peak.left = std::max(peak.left, static_cast<double>(std::abs(frame[0])));
        peak.right = std::max(peak.right, static_cast<double>(std::abs(frame[info.channels > 1 ? 1 : 0])));
    }
    sf_close(f);
    return peak;
}

class OpenALAudioBackendTest : public AudioFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(kWaveDriver);
        AudioFixture::SetUp();
        WriteTone(content / "audio" / "tone.wav", 0.25);
    }
    void TearDown() override {
        AudioFixture::TearDown();
        std::filesystem::remove(WaveDir() / "mix.wav");
    }

    // Plays the clip to its end on a fresh device and returns what came out of it.
    Channels PlayToTheEnd(const AudioBackend::VoiceSettings& settings) {
        std::string error;
        auto device = OpenALAudioBackend::Open("", error);
        if (!device) {
            ADD_FAILURE() << error;
            return {};
        }
        device->SetListener({0, 0, 0}, math::kIdentity);
        const VoiceId voice = device->Start(AudioClipCache::Get("audio/tone"), settings);
        EXPECT_NE(voice, 0u);
        EXPECT_TRUE(device->IsPlaying(voice));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (device->IsPlaying(voice) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(device->IsPlaying(voice));
        device.reset(); // closing the device finishes the file
        return ReadMix();
    }
};

TEST_F(OpenALAudioBackendTest, FlatClipIsHeardOnBothSides) {
    AudioBackend::VoiceSettings flat;
    flat.volume = 1;
    const Channels mix = PlayToTheEnd(flat);
    EXPECT_GT(mix.left, 0.1);
    EXPECT_NEAR(mix.left, mix.right, 0.05);
}

struct SideCase {
    const char* label;
    float x;
    bool rightLouder;
};
void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.label;
}

class OpenALPanTest : public OpenALAudioBackendTest, public ::testing::WithParamInterface<SideCase> {};

// The camera looks along +z with +x to its right; a sound on the right must come out on the right.
TEST_P(OpenALPanTest, PositionalClipComesFromItsSide) {
    AudioBackend::VoiceSettings placed;
    placed.spatial = true;
    placed.position = {GetParam().x, 0, 1};
    placed.minDistance = 10;
    const Channels mix = PlayToTheEnd(placed);
    const double louder = GetParam().rightLouder ? mix.right : mix.left;
    const double quieter = GetParam().rightLouder ? mix.left : mix.right;
    EXPECT_GT(louder, 0.05);
    EXPECT_GT(louder, 1.5 * quieter) << "left " << mix.left << " right " << mix.right;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenALPanTest,
                         ::testing::Values(SideCase{"Right", 5, true}, SideCase{"Left", -5, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(OpenALAudioBackendTest, NamedDeviceThatDoesNotExistIsRefused) {
    std::string error;
    EXPECT_EQ(OpenALAudioBackend::Open("Norix test device that does not exist", error), nullptr);
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

} // namespace
} // namespace engine::test
