// Shared by the audio tests: a private content folder with WAV files made on the spot, a runtime
// on the silent backend, and a log tap for warnings.
#pragma once
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::test {

// Writes `seconds` of a 440 Hz tone, 16-bit, in the given format.
inline void WriteTone(const std::filesystem::path& file, double seconds,
                      int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16, int sampleRate = 22050) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    // A fatal assertion leaves this helper but not the test that called it, and it compiles only
    // in a function that returns void.
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // The cast drops a part sample: 0.25 s at 22050 Hz comes to 5512.5, so 5512 samples are
    // written.
    std::vector<float> samples(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * std::sin(2 * M_PI * 440.0 * i / sampleRate);
    sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
}

// Keeps warnings and drops the other levels. The listener holds this object's address, so a tap
// must stay where it was built, and its end clears the listener instead of bringing back an
// earlier one.
class LogTap {
  public:
    LogTap() {
        Log::SetListener([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Warning) warnings.push_back(text);
        });
    }
    ~LogTap() { Log::SetListener(nullptr); }
    std::vector<std::string> warnings;
};

// Each test gets its own content and generated folders, so tests can run side by side.
class AudioFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised tests have slashes in their names, which would turn into nested folders.
        // "Cases/OpenALPanTest" becomes "Cases_OpenALPanTest".
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        root =
            std::filesystem::temp_directory_path() / ("norix_audio_" + name + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(root);
        content = root / "content";
        generated = root / "generated";
        std::filesystem::create_directories(content);
        std::filesystem::create_directories(generated);
        // The content paths are shared by the whole process, so the old ones are read before they
        // are replaced and put back in TearDown.
        savedContent = ContentPaths::ContentDir();
        savedGenerated = ContentPaths::GeneratedDir();
        ContentPaths::SetContentDir(content.string());
        ContentPaths::SetGeneratedDir(generated.string());
        // Tests reuse clip names such as audio/tone for different files, so a clip cached by an
        // earlier test must not answer for this one.
        AudioClipCache::Clear();
        runtime = std::make_unique<Runtime>();
        // Comes after the runtime is made, so that the silent backend is in use whatever the
        // runtime picked.
        AudioSystem::Get().UseSilent();
    }

    void TearDown() override {
        // The runtime goes before the cache and the folders, so its sources are gone by the time
        // their clips and files are.
        runtime.reset();
        AudioClipCache::Clear();
        ContentPaths::SetContentDir(savedContent);
        ContentPaths::SetGeneratedDir(savedGenerated);
        std::filesystem::remove_all(root);
    }

    // Dereferences without a check, so call it while the silent backend is in use.
    SilentAudioBackend& recorder() { return *AudioSystem::Get().recorder(); }

    AudioSource& MakeSource(const std::string& clip, bool active = true) {
        GameObject* object = runtime->CreateObject("Speaker");
        // Switched off before the component is added, so the source never sees an active object.
        if (!active) object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->clip.path = clip;
        return *source;
    }

    std::filesystem::path root, content, generated;
    std::string savedContent, savedGenerated;
    std::unique_ptr<Runtime> runtime;
};

} // namespace engine::test
