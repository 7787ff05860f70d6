/*
 * Runs one spitting creature through its cycle of waiting, spitting and catching, and checks its
 * timing, its sounds and whom its mouth kills. The fixture places the creature, and each test then
 * gives it its settings with SetSaliva before running frames. Results are read from outside, by
 * counting objects by name and by reading the recorder of the silent audio backend, whose list of
 * plays keeps their order.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/audio/NorixSounds.h"
#include "game/enemies/BulletSaliva.h"
#include "game/enemies/Saliva.h"
#include "game/enemies/SalivaMouth.h"
#include "game/persistence/DefaultDataControl.h"

using namespace playertest;

namespace {

// One creature on a ground block, its mouth at the origin; gobs, splashes and sounds counted.
class SalivaTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        engine::AudioSystem::Get().UseSilent();
        // Sound is switched on and the silent backend is in place before the first spit, so index
        // 0 of the recorded plays is that spit.
        Tarn::DefaultDataControl::Instance()->SetSoundOnOff(true);
        Instance("audio/NorixSounds", {0, 0, 0})->GetComponent<Sounds::NorixSounds>()->SetSound();
        Block(-6, 6, 0);
        saliva = Instance("enemies/Saliva", {0, 0, 0})->GetComponent<Game::Saliva>();
    }
    int Gobs() const { return CountNamed("Bullet Saliva"); }
    int Splashes() const { return CountNamed("SalivaSplash"); }
    std::vector<std::pair<std::string, float>> Heard() {
        std::vector<std::pair<std::string, float>> out;
        for (auto& p : engine::AudioSystem::Get().recorder()->plays())
            out.emplace_back(p.clip, p.volume);
        return out;
    }
    static float Seconds(int frames) { return frames * kFrame; }

    Game::Saliva* saliva = nullptr;
};

} // namespace

TEST_F(SalivaTest, OnlyTheFirstSpitWaitsTheDelayAndACaughtGobLeavesNoSplash) {
    saliva->SetSaliva(20, 20, 1, 0.5f);
    int first = FramesUntil([&] { return Gobs() == 1; }, 300);
    // delay + waitTime + the 0.15 s the mouth takes to open
    EXPECT_NEAR(Seconds(first), 1.65f, 0.05f);
    // Up 10 units and back into the mouth: caught, and the next one follows waitTime + 0.15 s later.
    int flight = FramesUntil([&] { return Gobs() == 0; }, 300);
    EXPECT_GT(Seconds(flight), 1.5f);
    EXPECT_EQ(Splashes(), 0);
    int next = FramesUntil([&] { return Gobs() == 1; }, 300);
    EXPECT_NEAR(Seconds(next), 1.15f, 0.05f);
    auto heard = Heard();
    // Spit, catch and second spit make three plays. The assert stops the test before a shorter
    // list is indexed.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0], std::make_pair(std::string("audio/saliva_spit"), 1.0f));
    EXPECT_EQ(heard[1], std::make_pair(std::string("audio/eat"), 1.0f));
}

TEST_F(SalivaTest, AGobThatHitsSomethingBurstsWithASplashAndTheCycleGoesOn) {
    saliva->SetSaliva(20, 20, 1, 0);
    // With these settings a gob climbs 10 units in the test above, so it meets this ceiling on its
    // way up.
    Block(-2, 2, 6); // a ceiling 5 units above the mouth
    FramesUntil([&] { return Gobs() == 1; }, 300);
    FramesUntil([&] { return Gobs() == 0; }, 300);
    EXPECT_EQ(Splashes(), 1);
    auto heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, "audio/burst");
    EXPECT_FLOAT_EQ(heard[1].second, 0.6f);
    // Heard() keeps just clip and volume, so the pitch of the same play is read from the recorder.
    EXPECT_EQ(engine::AudioSystem::Get().recorder()->plays()[1].pitch, 1.3f);
    // A result below the limit of 300 frames means that a new gob did appear.
    EXPECT_LT(FramesUntil([&] { return Gobs() == 1; }, 300), 300);
}

TEST_F(SalivaTest, TheMouthKillsWhatTouchesItAndIgnoresAGobThatHasNotLeftIt) {
    saliva->SetSaliva(20, 20, 0.2f, 0);
    FramesUntil([&] { return Gobs() == 1; }, 300);
    Frames(1);
    // Born inside the mouth: not caught on the spot.
    EXPECT_EQ(Gobs(), 1);
    EXPECT_FALSE(saliva->salivaMouth->IsMouthOpened);
    Game::Norix* norix = SpawnNorix({-4, 0.6f, 0});
    norix->movement->MoveRight();
    FramesUntil([&] { return norix->IsDeath; }, 240);
    EXPECT_TRUE(norix->IsDeath);
    // He set out from x -4, so dying short of x 1 places the death at the mouth, not beyond it.
    EXPECT_LT(norix->transform().position().x, 1);
}
