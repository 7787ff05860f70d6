#include "tests/game/player/NorixFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/audio/NorixSounds.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/BulletMissile.h"
#include "game/persistence/DefaultDataControl.h"

using namespace playertest;

namespace {

// Projectiles heard through the game's sound player on the recording backend.
class ProjectileSoundTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        engine::AudioSystem::Get().UseSilent();
        Tarn::DefaultDataControl::Instance()->SetSoundOnOff(true);
        Instance("audio/NorixSounds", {0, 0, 0})->GetComponent<Sounds::NorixSounds>()->SetSound();
    }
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
    EXPECT_TRUE(Heard().empty());
    FramesUntil([&] { return !Heard().empty(); }, 30);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].first, "audio/bullet_shot");
    FramesUntil([&] { return Heard().size() > 1; }, 120);
    ASSERT_EQ(Heard().size(), 2u);
    EXPECT_EQ(Heard()[1], std::make_pair(std::string("audio/bullet_impact"), 0.1f));
}

TEST_F(ProjectileSoundTest, AMissileIsHeardExplodingOnce) {
    Block(-5, 5, 0);
    auto* missile = Instance("enemies/BulletMissile", {0, 3, 0})->GetComponent<Game::BulletMissile>();
    missile->SetBullet(nullptr, 8, 5);
    FramesUntil([&] { return !Heard().empty(); }, 1200);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].first, "audio/missile_explosion");
}
