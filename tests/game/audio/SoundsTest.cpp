// The sound and music players on the shipped templates, heard through the recording backend:
// which clip plays at which volume and pitch, and what the sound and music settings silence.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Template.h"
#include "game/audio/MusicControl.h"
#include "game/audio/NorixSounds.h"
#include "game/audio/SoundControl.h"
#include "game/persistence/DefaultDataControl.h"
#include "tests/game/core/GameFixture.h"

#include <set>

using namespace gametest;
using Constants::NorixSoundIndex;
using engine::SilentAudioBackend;

namespace {

class SoundsTest : public GameFixture {
  protected:
    // The content folder is set before Start so that templates come from the shipped content. The
    // settings are written last, through the data control's instance, and give every test the same
    // beginning with sound and music on.
    void SetUp() override {
        GameFixture::SetUp();
        engine::ContentPaths::SetContentDir(std::string(NORIX_TEST_DATA) + "/../../content");
        Start();
        Settings(true, true);
    }
    // Writes the stored settings only. A test that changes them while a player exists calls
    // SetSound or SetMusic on it afterwards to apply them.
    void Settings(bool sound, bool music) {
        auto* data = Tarn::DefaultDataControl::Instance();
        data->Data().IS_SOUND_ON = sound;
        data->Data().IS_MUSIC_ON = music;
    }
    // A template that fails to load is reported with its path and gives null, so callers check the
    // result before using it.
    engine::GameObject* Make(const std::string& path) {
        const engine::Template& t = engine::Resources::Load(path);
        EXPECT_TRUE(t) << path;
        return t ? engine::Instantiate(t, {0, 0, 0}, engine::math::kIdentity) : nullptr;
    }
    // Calls SetSound directly, so the player takes up the current setting without a frame having
    // to run first. Tests that want silence therefore call Settings before this. Returns null if
    // the template or its component is absent.
    Sounds::NorixSounds* MakeSounds() {
        engine::GameObject* o = Make("audio/NorixSounds");
        auto* sounds = o ? o->GetComponent<Sounds::NorixSounds>() : nullptr;
        if (sounds) sounds->SetSound();
        return sounds;
    }
    SilentAudioBackend& Heard() {
        SilentAudioBackend* r = engine::AudioSystem::Get().recorder();
        EXPECT_NE(r, nullptr);
        return *r;
    }
    // Clip names in the order they were played since the last ClearPlays. Repeats are kept, so
    // comparing the whole list also proves that nothing extra was started.
    std::vector<std::string> Clips() {
        std::vector<std::string> out;
        for (auto& p : Heard().plays())
            out.push_back(p.clip);
        return out;
    }
};

TEST_F(SoundsTest, EachPlayerSoundPlaysItsClipAtTheGivenVolumeAndPitch) {
    struct Case {
        NorixSoundIndex index;
        float volume, pitch;
        const char* clip;
    } cases[] = {
        {NorixSoundIndex::DEATH, 0.5f, 1, "audio/death"},
        {NorixSoundIndex::CREATE, 1, 1, "audio/create"},
        {NorixSoundIndex::ENERGY_BOX_COLLECT, 0.5f, 1, "audio/energy_box_collect"},
        {NorixSoundIndex::ELECTRIC, 0.5f, 1.4f, "audio/electric"},
        {NorixSoundIndex::STONE_COLLECT, 1, 1.5f, "audio/stone_collect"},
        {NorixSoundIndex::POWER_JUMP, 0.2f, 1.4f, "audio/power_jump"},
        {NorixSoundIndex::LEVEL_COMPLETE, 1, 1.4f, "audio/level_complete"},
        {NorixSoundIndex::LEVEL_COMPLETE_COLLECTED_STONE, 1, 1, "audio/level_complete_stone"},
        {NorixSoundIndex::LEVEL_COMPLETE_GOLDS, 1, 2, "audio/level_complete_golds"},
    };
    Sounds::NorixSounds* sounds = MakeSounds();
    ASSERT_NE(sounds, nullptr);
    for (const Case& c : cases) {
        // The recorder keeps adding plays until it is cleared. Emptying it each round makes the
        // size check mean exactly one voice for this call, and makes entry 0 the one just played.
        Heard().ClearPlays();
        sounds->PlaySound(c.index, c.volume, c.pitch);
        ASSERT_EQ(Heard().plays().size(), 1u) << c.clip;
        const auto& p = Heard().plays()[0];
        EXPECT_EQ(p.clip, c.clip);
        EXPECT_FLOAT_EQ(p.volume, c.volume) << c.clip;
        EXPECT_FLOAT_EQ(p.pitch, c.pitch) << c.clip;
        EXPECT_FALSE(p.spatial) << c.clip;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SoundsTest, JumpsPickTheirClipAtRandomFromTheJumpClips) {
    Sounds::NorixSounds* sounds = MakeSounds();
    ASSERT_NE(sounds, nullptr);
    std::set<std::string> heard;
    // Sixty picks make a false failure very unlikely: with three equally likely clips, the chance
    // of missing one of them is about 3 * (2/3)^60, less than one in ten billion.
    for (int i = 0; i < 60; ++i)
        sounds->PlaySound(NorixSoundIndex::JUMP, 0.5f);
    for (auto& p : Heard().plays()) {
        heard.insert(p.clip);
        EXPECT_FLOAT_EQ(p.volume, 0.5f);
    }
    EXPECT_EQ(Heard().plays().size(), 60u);
    EXPECT_EQ(heard, (std::set<std::string>{"audio/jump_1", "audio/jump_2", "audio/jump_3"}));
}

// Goes through all the ways a sound is started here: by index, by random jump clip, by clip
// reference and at a position.
TEST_F(SoundsTest, SoundOffSilencesEveryEffectIncludingPositionalOnes) {
    Settings(false, true);
    Sounds::NorixSounds* sounds = MakeSounds();
    ASSERT_NE(sounds, nullptr);
    // A positional sound normally adds an object to the scene. Comparing the count shows that a
    // muted one does not even create that, which an empty play list alone would not reveal.
    size_t objects = rt->objectCount();
    sounds->PlaySound(NorixSoundIndex::DEATH, 1);
    sounds->PlaySound(NorixSoundIndex::JUMP, 1);
    sounds->PlaySound(engine::AudioClipRef{"audio/door_open"}, 1);
    sounds->PlaySound3D({3, 1, 0}, engine::AudioClipRef{"audio/box_burst"}, 1);
    Frames(2);
    EXPECT_TRUE(Heard().plays().empty());
    EXPECT_EQ(rt->objectCount(), objects);
    // Toggling sound back on takes effect at once.
    Settings(true, true);
    sounds->SetSound();
    sounds->PlaySound(NorixSoundIndex::DEATH, 1);
    EXPECT_EQ(Clips(), std::vector<std::string>{"audio/death"});
}

// The sound is carried by a temporary object, so the object count is used to follow its life from
// creation to removal.
TEST_F(SoundsTest, APositionalOneShotPlaysWhereItIsToldAndLeavesNothingBehind) {
    Sounds::NorixSounds* sounds = MakeSounds();
    ASSERT_NE(sounds, nullptr);
    // Lets the new player go through a frame before the objects are counted, so the count changes
    // only through the sound itself.
    Frames(1);
    size_t objects = rt->objectCount();
    sounds->PlaySound3D({4, 2, 0}, engine::AudioClipRef{"audio/box_burst"}, 0.3f, 1.4f);
    Frames(1);
    ASSERT_EQ(Heard().plays().size(), 1u);
    const auto& p = Heard().plays()[0];
    EXPECT_EQ(p.clip, "audio/box_burst");
    EXPECT_TRUE(p.spatial);
    EXPECT_FLOAT_EQ(p.volume, 0.3f);
    EXPECT_FLOAT_EQ(p.pitch, 1.4f);
    EXPECT_FLOAT_EQ(p.position.x, 4);
    EXPECT_FLOAT_EQ(p.position.y, 2);
    EXPECT_EQ(rt->objectCount(), objects + 1);
    Frames(170); // just under three seconds
    EXPECT_EQ(rt->objectCount(), objects + 1);
    // With the one frame above, 171 frames or 2.85 seconds had passed at the last check. These 15
    // bring it to 186 frames, 3.1 seconds, so the object has to go at around three seconds.
    Frames(15);
    EXPECT_EQ(rt->objectCount(), objects);
}

// The warning is given once for a clip, not once for each attempt, so a sound requested over and
// over cannot flood the log. The log size is taken beforehand because creating the player may have
// written lines of its own.
TEST_F(SoundsTest, AMissingClipIsOneWarningAndSilence) {
    Sounds::NorixSounds* sounds = MakeSounds();
    ASSERT_NE(sounds, nullptr);
    size_t before = logged.size();
    for (int i = 0; i < 3; ++i)
        sounds->PlaySound(engine::AudioClipRef{"audio/no_such_clip"}, 1);
    EXPECT_TRUE(Heard().plays().empty());
    EXPECT_EQ(logged.size(), before + 1);
    EXPECT_TRUE(errors.empty());
}

// The caller passes only an index here. Volume and pitch belong to the control, so this table has
// to change together with its values.
TEST_F(SoundsTest, InterfaceSoundsUseTheirFixedVolumeAndPitchAndFollowTheSoundSetting) {
    struct Case {
        int index;
        float volume, pitch;
        const char* clip;
    } cases[] = {{0, 0.5f, 1, "audio/ui_click"},
                 {1, 0.5f, 1, "audio/ui_panel"},
                 {2, 0.25f, 1, "audio/ui_back"},
                 {3, 0.1f, 0.6f, "audio/ui_tick"},
                 {4, 1, 1, "audio/level_start"}};
    engine::GameObject* o = Make("audio/SoundControl");
    ASSERT_NE(o, nullptr);
    auto* control = o->GetComponent<Sounds::SoundControl>();
    Frames(2);
    for (const Case& c : cases) {
        Heard().ClearPlays();
        control->PlaySound(c.index);
        ASSERT_EQ(Heard().plays().size(), 1u) << c.clip;
        EXPECT_EQ(Heard().plays()[0].clip, c.clip);
        EXPECT_FLOAT_EQ(Heard().plays()[0].volume, c.volume) << c.clip;
        EXPECT_FLOAT_EQ(Heard().plays()[0].pitch, c.pitch) << c.clip;
    }
    // Cleared once for all the calls below, so the single check at the end covers each of them.
    Heard().ClearPlays();
    control->PlaySound(29); // no clip at this index
    control->PlaySound(-1);
    control->PlaySound(30);
    // Index 0 played its clip in the loop above, so its silence now can only come from the
    // setting.
    Settings(false, true);
    control->SetSound();
    control->PlaySound(0);
    EXPECT_TRUE(Heard().plays().empty());
}

// The first player stays the instance and the second gives way. Two frames are run so that both
// have started and the destroyed copy is gone before the players are counted.
TEST_F(SoundsTest, ASecondMusicPlayerDestroysItselfAndOnlyOneLoopPlays) {
    engine::GameObject* first = Make("audio/MusicControl");
    engine::GameObject* second = Make("audio/MusicControl");
    ASSERT_TRUE(first && second);
    Frames(2);
    EXPECT_EQ(rt->FindObjectsOfType<Sounds::MusicControl>().size(), 1u);
    EXPECT_EQ(Sounds::MusicControl::Instance(), first->GetComponent<Sounds::MusicControl>());
    // Exactly one music voice: the copy never started its own.
    EXPECT_EQ(Clips(), std::vector<std::string>{"audio/music_front"});
}

// Takes one player through off, on, off and on again. Each change is a Settings call followed by
// SetMusic, and the recorder shows whether a new play was started.
TEST_F(SoundsTest, MusicFollowsItsSettingAndIsIndependentOfSound) {
    Settings(true, false);
    engine::GameObject* o = Make("audio/MusicControl");
    ASSERT_NE(o, nullptr);
    auto* music = o->GetComponent<Sounds::MusicControl>();
    Frames(2);
    EXPECT_FALSE(music->Source()->isPlaying());
    EXPECT_TRUE(Heard().plays().empty());
    // Music on with sound off: the music plays, effects do not.
    Settings(false, true);
    music->SetMusic();
    Sounds::NorixSounds* sounds = MakeSounds();
    sounds->PlaySound(NorixSoundIndex::DEATH, 1);
    EXPECT_TRUE(music->Source()->isPlaying());
    ASSERT_EQ(Clips(), std::vector<std::string>{"audio/music_front"});
    EXPECT_TRUE(Heard().plays()[0].loop);
    // Off stops it; on again restarts the loop from its beginning.
    Settings(false, false);
    music->SetMusic();
    EXPECT_FALSE(music->Source()->isPlaying());
    Settings(false, true);
    music->SetMusic();
    EXPECT_TRUE(music->Source()->isPlaying());
    // Two entries for one clip: stopping and starting again is a new play, not a resumed one.
    EXPECT_EQ(Clips(), (std::vector<std::string>{"audio/music_front", "audio/music_front"}));
}

// World numbers count from 0 and clip names from 1, so world 2 plays music_world_3. Asking for the
// loop that is already playing adds no entry, which is why the first loop and five requests leave
// only four plays.
TEST_F(SoundsTest, EachWorldHasItsOwnLoopAndTheFrontEndGetsItsBack) {
    engine::GameObject* o = Make("audio/MusicControl");
    ASSERT_NE(o, nullptr);
    auto* music = o->GetComponent<Sounds::MusicControl>();
    Frames(2);
    music->PlayWorldMusic(0);
    music->PlayWorldMusic(0); // the same loop plays on
    music->PlayWorldMusic(2);
    music->PlayFrontEndMusic();
    music->PlayWorldMusic(7); // no such world: the front-end loop, already playing
    EXPECT_EQ(Clips(), (std::vector<std::string>{"audio/music_front", "audio/music_world_1",
                                                 "audio/music_world_3", "audio/music_front"}));
    EXPECT_TRUE(music->Source()->isPlaying());
    // With the music off a switch changes the loop but starts nothing.
    Settings(true, false);
    music->SetMusic();
    Heard().ClearPlays();
    // The chosen world is remembered while the music is off. When SetMusic turns it on again, the
    // loop that starts is this world's and not the front-end one that played before.
    music->PlayWorldMusic(1);
    EXPECT_TRUE(Heard().plays().empty());
    Settings(true, true);
    music->SetMusic();
    EXPECT_EQ(Clips(), std::vector<std::string>{"audio/music_world_2"});
}

} // namespace
