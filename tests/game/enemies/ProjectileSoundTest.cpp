/*
 * Launches projectiles with the silent audio backend in place of a real one and reads back from
 * its recorder which clips were played, how loudly, and whether a looping voice is still running.
 * Flight sounds are loops tied to the life of their projectile, and endings are one-shots. A
 * parameterised test follows each kind from launch to its natural end, another cuts the flight
 * short, and single tests cover the gun bullet, the missile's explosion and the sound setting.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/audio/NorixSounds.h"
#include "game/core/Scenes.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/BulletMissile.h"
#include "game/enemies/BulletPowerBall.h"
#include "game/enemies/BulletThing.h"
#include "game/persistence/DefaultDataControl.h"

#include <optional>

using namespace playertest;

namespace {

// Projectiles heard through the game's sound player on the recording backend.
class ProjectileSoundTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        // The recording backend goes in before the sound player exists, so no clip can be played
        // past the recorder.
        engine::AudioSystem::Get().UseSilent();
        Tarn::DefaultDataControl::Instance()->SetSoundOnOff(true);
        // SetSound comes after the setting is switched, since it makes the player take up the
        // stored value. The test with the sound off repeats the same order.
        Instance("audio/NorixSounds", {0, 0, 0})->GetComponent<Sounds::NorixSounds>()->SetSound();
    }
    static engine::SilentAudioBackend& Recorder() { return *engine::AudioSystem::Get().recorder(); }
    // The start of a looping clip, if one was heard.
    static std::optional<engine::SilentAudioBackend::Play> Loop() {
        // Gives the first loop found; the tests using this have a single projectile in the air.
        for (const auto& p : Recorder().plays())
            if (p.loop) return p;
        return std::nullopt;
    }
    // Pairs of clip and volume in the order played, leaving out the flight loops so that a list
    // can be compared as a whole.
    std::vector<std::pair<std::string, float>> OneShots() {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& p : Recorder().plays())
            if (!p.loop) out.emplace_back(p.clip, p.volume);
        return out;
    }
    // Unlike OneShots, this holds loops as well, so an empty list means complete silence.
    std::vector<std::pair<std::string, float>> Heard() {
        std::vector<std::pair<std::string, float>> out;
        for (auto& p : engine::AudioSystem::Get().recorder()->plays())
            out.emplace_back(p.clip, p.volume);
        return out;
    }
};

} // namespace

TEST_F(ProjectileSoundTest, AGunBulletIsHeardAsItSetsOffAndWhereItBurstsOnScreen) {
    Block(3, 5, 4);
    Instance("game/CameraRig", {0, 2, -10}); // bursts are heard only on screen
    auto* bullet = Instance("enemies/Bullet", {0, 2, 0})->GetComponent<Game::Bullet>();
    bullet->Shot({1, 0, 0}, nullptr, 10);
    // It grows for a fifth of a second before it flies and is heard.
    Frames(6);
    // Growth takes 12 frames, so after 6 the bullet must still be silent.
    EXPECT_TRUE(Heard().empty());
    FramesUntil([&] { return !Heard().empty(); }, 30);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].first, "audio/bullet_shot");
    FramesUntil([&] { return Heard().size() > 1; }, 120);
    ASSERT_EQ(Heard().size(), 2u);
    // The whole pair is compared: the burst is played at a tenth of full volume.
    EXPECT_EQ(Heard()[1], std::make_pair(std::string("audio/bullet_impact"), 0.1f));
}

TEST_F(ProjectileSoundTest, AMissileIsHeardExplodingOnce) {
    Block(-5, 5, 0);
    auto* missile = Instance("enemies/BulletMissile", {0, 3, 0})->GetComponent<Game::BulletMissile>();
    missile->SetBullet(nullptr, 8, 5);
    // The limit is 20 s, longer than a missile's life of 15 s, so it has exploded by then whatever
    // it meets.
    FramesUntil([&] { return !Heard().empty(); }, 1200);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].first, "audio/missile_explosion");
}

namespace {

// How a projectile is set going at the origin: along +x towards a wall at x = 3 or, without it, into
// the open until its life time is over.
enum class Launch { ShotAtWall, ShotIntoTheOpen, MissileLeftHovering };

// One row of the table: what is launched and how, followed by what should be heard. The volume
// counts only when an ending is named.
struct FlightCase {
    const char* name;
    const char* projectile;
    Launch launch;
    bool onScreen;
    const char* loop;   // the flight loop, or null for a kind without one
    const char* ending; // the one-shot heard as it ends, or null for none
    float endingVolume;
};
// Found by GoogleTest through the argument's type, so a failure shows the case's name and not the
// raw bytes of the struct.
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr FlightCase kFlights[] = {
    {"WatcherShotHitsAWallOnScreen", "enemies/BulletThing", Launch::ShotAtWall, true,
     "audio/thing_shot_flight", "audio/thing_impact", 1},
    // Its impact is heard wherever it lands, unlike the gun bullet's.
    {"WatcherShotHitsAWallOffScreen", "enemies/BulletThing", Launch::ShotAtWall, false,
     "audio/thing_shot_flight", "audio/thing_impact", 1},
    {"WatcherShotRunsOutOfTime", "enemies/BulletThing", Launch::ShotIntoTheOpen, true,
     "audio/thing_shot_flight", nullptr, 0},
    {"MissileRunsOutOfTimeAndExplodes", "enemies/BulletMissile", Launch::MissileLeftHovering, true,
     "audio/missile_flight", "audio/missile_explosion", 1},
    {"PowerBallHitsAWallOnScreen", "enemies/BulletPowerBall", Launch::ShotAtWall, true, nullptr,
     "audio/power_ball_impact", 1},
    {"PowerBallHitsAWallOffScreen", "enemies/BulletPowerBall", Launch::ShotAtWall, false, nullptr, nullptr,
     0},
};

class ProjectileFlightSoundTest : public ProjectileSoundTest,
                                  public ::testing::WithParamInterface<FlightCase> {
  protected:
    // Creates and launches the case's projectile; true once its object is gone.
    std::function<bool()> Fire(const FlightCase& c) {
        if (c.onScreen)
            Instance("game/CameraRig", {0, 2, -10});
        else
            Instance("game/CameraRig", {200, 2, -10});
        // The wall begins at x = 3 and the shots fly at 10 units a second, so they hit after about
        // 0.3 s, well after the two frames in which the loop is looked for.
        if (c.launch == Launch::ShotAtWall) Block(3, 5, 4);
        engine::GameObject* go = Instance(c.projectile, {0, 2, 0});
        // A reference that empties itself once the object is destroyed, so the returned function
        // can still be called after the projectile has gone.
        engine::Ref<engine::GameObject> alive = go;
        // A missile matches neither branch and is left without a target or a speed, so it hovers
        // until its time is up.
        if (auto* thing = go->GetComponent<Game::BulletThing>())
            thing->Shot({1, 0, 0}, 10);
        else if (auto* ball = go->GetComponent<Game::BulletPowerBall>())
            ball->Shot({1, 0, 0}, nullptr, 10);
        // An object queued for destruction already counts as gone, although it still exists until
        // the frame ends.
        return [alive] { return !alive || alive->isDestroyQueued(); };
    }
};

} // namespace

TEST_P(ProjectileFlightSoundTest, IsHeardFlyingUntilItEndsAndThenAsItEnds) {
    const FlightCase& c = GetParam();
    auto gone = Fire(c);
    Frames(2);
    // A copy taken in flight: its voice number is needed after the projectile has gone, to ask
    // whether that voice still plays.
    const auto loop = Loop();
    if (c.loop) {
        ASSERT_TRUE(loop.has_value()) << "no flight sound";
        EXPECT_EQ(loop->clip, c.loop);
        EXPECT_TRUE(loop->spatial) << "heard where it flies";
        EXPECT_TRUE(Recorder().IsPlaying(loop->voice));
    } else {
        EXPECT_FALSE(loop.has_value()) << loop->clip;
    }
    // No ending may be heard yet. The streamed message is evaluated only on failure, so the first
    // element is not read from an empty list.
    EXPECT_TRUE(OneShots().empty()) << OneShots()[0].first;
    // The longest life of the family is the missile's 15 s.
    FramesUntil(gone, 16 * 60);
    ASSERT_TRUE(gone());
    // Lets a destruction that is merely queued be carried out before the loop is expected to be
    // silent.
    Frames(1);
    if (c.loop) {
        EXPECT_FALSE(Recorder().IsPlaying(loop->voice)) << "the flight sound outlived its projectile";
    }
    if (c.ending) {
        // Comparing complete lists also fails on a second ending sound, not just on a wrong clip
        // or volume.
        EXPECT_EQ(OneShots(), (std::vector<std::pair<std::string, float>>{{c.ending, c.endingVolume}}));
    } else {
        EXPECT_TRUE(OneShots().empty()) << OneShots()[0].first;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProjectileFlightSoundTest, ::testing::ValuesIn(kFlights),
                         [](const auto& info) { return std::string(info.param.name); });

// A flight that never reaches its end: the loop stops with it.
struct CutShortCase {
    const char* name;
    const char* projectile;
    // Ends the flight in the case's own way. It is given the runtime because one of the ways loads
    // a scene.
    std::function<void(engine::Runtime&)> cut;
};
void PrintTo(const CutShortCase& c, std::ostream* os) {
    *os << c.name;
}

class ProjectileLoopCutShortTest : public ProjectileSoundTest,
                                   public ::testing::WithParamInterface<CutShortCase> {};

TEST_P(ProjectileLoopCutShortTest, StopsItsFlightSound) {
    const CutShortCase& c = GetParam();
    // Neither Shot nor SetBullet is called: the loop is expected to start with the object itself.
    Instance(c.projectile, {0, 2, 0});
    Frames(2);
    const auto loop = Loop();
    ASSERT_TRUE(loop.has_value());
    ASSERT_TRUE(Recorder().IsPlaying(loop->voice));
    c.cut(*rt);
    Frames(2);
    EXPECT_FALSE(Recorder().IsPlaying(loop->voice));
}

INSTANTIATE_TEST_SUITE_P(Ways, ProjectileLoopCutShortTest,
                         ::testing::Values(CutShortCase{"AContinueClearsTheAir", "enemies/BulletThing",
                                                        [](engine::Runtime&) { Game::Bullet::ClearAll(); }},
                                           CutShortCase{"AContinueClearsAMissile", "enemies/BulletMissile",
                                                        [](engine::Runtime&) { Game::Bullet::ClearAll(); }},
                                           // Leaving a level loads another scene over it.
                                           CutShortCase{"TheLevelIsLeft", "enemies/BulletMissile",
                                                        [](engine::Runtime& rt) {
                                                            // ClearAll is not called in this case, so the loop
                                                            // has to stop through the change of scene alone.
                                                            rt.LoadSceneNow(
                                                                static_cast<int>(Constants::Scenes::MENU));
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectileSoundTest, WithTheSoundOffNothingIsHeardInFlight) {
    Tarn::DefaultDataControl::Instance()->SetSoundOnOff(false);
    // The sound player was set up with the sound on and has to be told to read the setting again.
    Sounds::NorixSounds::Instance()->SetSound();
    Instance("game/CameraRig", {0, 2, -10});
    Block(3, 5, 4);
    auto* shot = Instance("enemies/BulletThing", {0, 2, 0})->GetComponent<Game::BulletThing>();
    shot->Shot({1, 0, 0}, 10);
    // One second covers the whole flight of about 0.3 s and the impact, so both the loop and the
    // ending would have been recorded.
    Frames(60);
    EXPECT_TRUE(Recorder().plays().empty()) << Recorder().plays()[0].clip;
}
