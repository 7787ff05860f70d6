/*
 * Checks what an AudioSource asks of the audio output, using a recorder that keeps a list of
 * started plays and the voices still sounding. The two counts differ on purpose: a restart adds a
 * play but not a voice. Time moves only through the runtime's steps, so clip ends, pitch changes
 * and listener moves are tested with exact numbers. The last tests cover the content side, where a
 * clip field is read from JSON, refused with a path, or written back.
 */
#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

// Gives the field readers a place to blame, which the error tests compare with what the exception
// reports.
FieldContext Context(const std::string& path) {
    FieldContext ctx;
    ctx.file = "scenes/test.json";
    ctx.path = path;
    return ctx;
}

class AudioSourceTest : public AudioFixture {
  protected:
    // The base runs first because the generated folder belongs to it. The lengths matter: the
    // timing tests count on a tone of 1 second and a blip of 0.1.
    void SetUp() override {
        AudioFixture::SetUp();
        WriteTone(generated / "audio" / "tone.wav", 1.0);
        WriteTone(generated / "audio" / "blip.wav", 0.1);
    }
};

struct PlayCase {
    const char* label;
    float volume;
    float pitch;
    bool oneShot;
    float volumeScale;
    // Volume times volumeScale, limited to 1: 0.5 * 0.5 gives 0.25, while 0.8 * 2 = 1.6 is heard
    // as 1.
    float heardVolume;
};
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioSourcePlayTest : public AudioSourceTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AudioSourcePlayTest, RecordsVolumePitchAndTime) {
    const PlayCase& c = GetParam();
    // Moves the clock off zero, so the time check below cannot pass merely because both sides are
    // 0.
    runtime->Run(3, 1.0f / 60);
    AudioSource& source = MakeSource("audio/tone");
    source.volume = c.volume;
    source.pitch = c.pitch;
    if (c.oneShot)
        source.PlayOneShot(AudioClipRef{"audio/blip"}, c.volumeScale);
    else
        source.Play();
    ASSERT_EQ(recorder().plays().size(), 1u);
    const auto& play = recorder().plays()[0];
    EXPECT_EQ(play.clip, c.oneShot ? "audio/blip" : "audio/tone");
    EXPECT_FLOAT_EQ(play.volume, c.heardVolume);
    EXPECT_FLOAT_EQ(play.pitch, c.pitch);
    EXPECT_FALSE(play.spatial);
    EXPECT_DOUBLE_EQ(play.time, Time::realtimeSinceStartup);
    EXPECT_GT(play.time, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourcePlayTest,
                         ::testing::Values(PlayCase{"Defaults", 1, 1, false, 1, 1},
                                           PlayCase{"JumpAtHalf", 0.5f, 1, false, 1, 0.5f},
                                           PlayCase{"PowerJump", 0.2f, 1.4f, true, 1, 0.2f},
                                           PlayCase{"DoorHighPitch", 1, 1.6f, true, 1, 1},
                                           PlayCase{"OneShotScalesVolume", 0.5f, 1, true, 0.5f, 0.25f},
                                           PlayCase{"LouderThanFullClamps", 0.8f, 1, true, 2, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// Play replaces the source's main voice, while each one-shot adds its own: four plays started but
// three voices sounding. Stop ends the one-shots as well.
TEST_F(AudioSourceTest, PlayRestartsWhileOneShotsLayer) {
    AudioSource& source = MakeSource("audio/tone");
    source.Play();
    source.Play();
    EXPECT_EQ(recorder().voiceCount(), 1u);
    source.PlayOneShot(AudioClipRef{"audio/blip"});
    source.PlayOneShot(AudioClipRef{"audio/blip"});
    EXPECT_EQ(recorder().voiceCount(), 3u);
    EXPECT_EQ(recorder().plays().size(), 4u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlaysForTheClipLengthThenIsReaped) {
    AudioSource& source = MakeSource("audio/tone");
    source.Play();
    // 0.9 seconds, just short of the tone's 1 second; the two steps after it reach 1.5.
    runtime->Run(3, 0.3f);
    EXPECT_TRUE(source.isPlaying());
    runtime->Run(2, 0.3f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder().voiceCount(), 0u);
}

// A pitch set while the clip plays speeds up the rest of it, as the shared game source expects.
TEST_F(AudioSourceTest, PitchChangeReachesAPlayingVoice) {
    AudioSource& source = MakeSource("audio/tone");
    source.Play();
    runtime->Run(2, 0.25f);
    // Set after 0.5 seconds, with half of the tone still to come.
    source.pitch = 2;
    runtime->Step(0.1f); // 0.6 of the clip played; 0.4 left at double speed ends at t = 0.8
    // Now t = 0.7 and 0.8 of the clip has been played, so it still sounds.
    runtime->Step(0.1f);
    EXPECT_TRUE(source.isPlaying());
    // Reaches t = 0.85, past the end at 0.8. At normal speed the tone would have lasted until 1.0,
    // so this step tells the two apart.
    runtime->Step(0.15f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopOutlastsTheClip) {
    AudioSource& source = MakeSource("audio/blip");
    source.loop = true;
    source.Play();
    // One second is ten times the blip's length. The single recorded play shows that the voice
    // itself loops and is not started anew.
    runtime->Run(10, 0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(recorder().plays()[0].loop);
    EXPECT_EQ(recorder().plays().size(), 1u);
}

struct AwakeCase {
    const char* label;
    bool playOnAwake;
    size_t playsAfterTwoActivations;
};
void PrintTo(const AwakeCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioSourceAwakeTest : public AudioSourceTest, public ::testing::WithParamInterface<AwakeCase> {};

TEST_P(AudioSourceAwakeTest, PlaysOnEachActivationAndStopsOnDeactivation) {
    // Created inactive so that playOnAwake can be set before the first activation.
    AudioSource& source = MakeSource("audio/tone", false);
    source.playOnAwake = GetParam().playOnAwake;
    EXPECT_TRUE(recorder().plays().empty());
    source.gameObject().SetActive(true);
    source.gameObject().SetActive(false);
    // The tone is a second long and no time has passed, so only the deactivation can have ended
    // the voice.
    EXPECT_EQ(recorder().voiceCount(), 0u);
    source.gameObject().SetActive(true);
    EXPECT_EQ(recorder().plays().size(), GetParam().playsAfterTwoActivations);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceAwakeTest,
                         ::testing::Values(AwakeCase{"On", true, 2}, AwakeCase{"Off", false, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// Both a disabled component and an inactive object make Play do nothing; the request is dropped,
// not kept for later.
TEST_F(AudioSourceTest, DisabledOrInactiveSourceIsSilent) {
    AudioSource& disabled = MakeSource("audio/tone");
    disabled.SetEnabled(false);
    disabled.Play();
    disabled.PlayOneShot(AudioClipRef{"audio/blip"});
    AudioSource& inactive = MakeSource("audio/tone", false);
    inactive.Play();
    EXPECT_TRUE(recorder().plays().empty());
    EXPECT_FALSE(disabled.isPlaying());
}

TEST_F(AudioSourceTest, DestroyStopsTheSound) {
    AudioSource& source = MakeSource("audio/tone");
    // A looping sound would not end by itself, so silence afterwards must come from the
    // destruction.
    source.loop = true;
    source.Play();
    runtime->Destroy(&source.gameObject());
    runtime->Step(0.1f);
    EXPECT_EQ(recorder().voiceCount(), 0u);
}

struct PlaceCase {
    const char* label;
    float spatialBlend;
    bool spatial;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioSourcePlaceTest : public AudioSourceTest, public ::testing::WithParamInterface<PlaceCase> {};

// The position is recorded for flat sounds too; spatialBlend only decides whether the play is
// marked as spatial.
TEST_P(AudioSourcePlaceTest, PositionalOrFlat) {
    AudioSource& source = MakeSource("audio/tone");
    source.transform().SetPosition({3, 4, 0});
    source.spatialBlend = GetParam().spatialBlend;
    source.Play();
    // Here at() throws if nothing was played, where plain indexing would read out of range.
    const auto& play = recorder().plays().at(0);
    EXPECT_EQ(play.spatial, GetParam().spatial);
    EXPECT_EQ(play.position, Vector3(3, 4, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourcePlaceTest,
                         ::testing::Values(PlaceCase{"Flat", 0, false}, PlaceCase{"Positional", 1, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AudioSourceTest, ListenerFollowsItsObjectEachFrame) {
    GameObject* camera = runtime->CreateObject("Main Camera");
    camera->AddComponent<AudioListener>();
    MakeSource("audio/tone").Play();
    // Moved after the sound has started, so the listener's place must be taken over during the
    // step and not just at creation.
    camera->transform().SetPosition({1, 2, -10});
    runtime->Step(1.0f / 60);
    EXPECT_EQ(recorder().listenerPosition(), Vector3(1, 2, -10));
}

TEST_F(AudioSourceTest, DesignerFieldsReadFromContent) {
    // A local registry, so this also shows that RegisterAudioTypes alone supplies both types.
    ComponentRegistry registry;
    RegisterAudioTypes(registry);
    const TypeInfo* type = registry.Find("AudioSource");
    ASSERT_NE(type, nullptr);
    ASSERT_NE(registry.Find("AudioListener"), nullptr);
    // Starts with no clip, so the path checked below can only come from the JSON.
    AudioSource& source = MakeSource("");
    FieldContext ctx = Context("/components/0");
    ReadFields(type->fields, &source,
               JsonDocument::FromTree(
                   Json::parse(R"({"type": "AudioSource", "clip": "audio/tone", "volume": 0.5, "pitch": 1.2,
                                   "loop": true, "playOnAwake": false, "spatialBlend": 1})"))
                   .root(),
               ctx, kComponentKeys);
    EXPECT_EQ(source.clip.path, "audio/tone");
    EXPECT_FLOAT_EQ(source.volume, 0.5f);
    EXPECT_FLOAT_EQ(source.pitch, 1.2f);
    EXPECT_TRUE(source.loop);
    EXPECT_FALSE(source.playOnAwake);
    EXPECT_FLOAT_EQ(source.spatialBlend, 1);
    // A clip is written back as its plain path string, the same form it is read from.
    EXPECT_EQ(WriteFields(type->fields, &source, ctx).at("clip"), "audio/tone");
}

struct BadClipFieldCase {
    const char* label;
    // Raw JSON text, so a string value needs its own quotes inside the literal.
    const char* json;
};
void PrintTo(const BadClipFieldCase& c, std::ostream* os) {
    *os << c.label;
}

class AudioClipFieldTest : public AudioSourceTest, public ::testing::WithParamInterface<BadClipFieldCase> {};

TEST_P(AudioClipFieldTest, UnsafeOrWrongClipValueIsALoadErrorNamingThePath) {
    AudioClipRef clip;
    // The context already points at the clip field, and the error must carry that path unchanged.
    FieldContext ctx = Context("/components/0/clip");
    try {
        engine::field::ReadTree<AudioClipRef>(clip, Json::parse(GetParam().json), ctx);
        FAIL() << "accepted " << GetParam().json;
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "scenes/test.json");
        EXPECT_EQ(e.path(), "/components/0/clip");
    }
}

// Covers a value of the wrong type as well as strings that are no valid reference. An empty string
// is refused, so a field without a clip needs another form in the file.
INSTANTIATE_TEST_SUITE_P(Cases, AudioClipFieldTest,
                         ::testing::Values(BadClipFieldCase{"Number", "5"},
                                           BadClipFieldCase{"ParentFolder", R"("../../etc/passwd")"},
                                           BadClipFieldCase{"Absolute", R"("/tmp/x")"},
                                           BadClipFieldCase{"Empty", R"("")"}),
                         [](const auto& info) { return std::string(info.param.label); });

// An empty path must survive as well, although reading "" is an error, so Write cannot simply put
// out the empty string.
TEST(AudioClipFieldRoundTrip, NullAndPathSurviveWriteAndRead) {
    FieldContext ctx = Context("/clip");
    for (const std::string path : {"", "audio/jump_1"}) {
        AudioClipRef clip{path};
        const Json j = FieldTraits<AudioClipRef>::Write(clip, ctx);
        // Starts with a different path, so a read that left the target untouched would fail, above
        // all for the empty clip.
        AudioClipRef back{"something else"};
        engine::field::ReadTree<AudioClipRef>(back, j, ctx);
        EXPECT_EQ(back, clip);
    }
}

} // namespace
} // namespace engine::test
