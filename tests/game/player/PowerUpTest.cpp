/*
 * Runs a scripted Norix over bonuses, jump pads and an easter egg and checks what comes of it. The
 * fixture lays a ground, adds the HUD recorder and lets him settle; the tests then place objects
 * in his way and run frames at 60 a second, reading the effect off his components, the counter
 * text and the recorded messages. The bonus table takes one and the same player through its cases,
 * so each case has to leave him as the next expects him.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/render/TextMesh.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/player/BonusInvisible.h"
#include "game/player/BonusSpeedUp.h"
#include "game/player/EasterEggTrigger.h"
#include "game/player/JumpBox.h"
#include "game/player/NorixCounter.h"

using namespace playertest;

namespace {

class PowerUpTest : public NorixFixture {
  public:
    // Public, like Fast(), because the kBonuses table takes their addresses outside the class.
    // Norix and his corner-hide control each hold a flag, and both must be set for the state to
    // count as on.
    bool Invisible() const { return norix->IsInvisible && norix->cornerHideControl->IsInvisible; }
    // Holds only if his last run was to the right: moveSpeed carries the direction in its sign and
    // is -NORIX_SPEED_FAST to the left. It keeps its value after MoveStop, so a standing Norix can
    // still be fast.
    bool Fast() const {
        return norix->movement->isSpeedUp &&
               norix->movement->moveSpeed == Constants::GameConstants::NORIX_SPEED_FAST &&
               norix->bodyControl->speedUpEffect->activeSelf();
    }

  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        // The ground and the panels come before Norix, since SpawnNorix runs frames until he
        // stands; both are there from his first frame.
        Block(-20, 60, 0);
        panels = AddPanels();
        norix = SpawnNorix({0, 0.5f, 0});
    }
    Game::BonusPickup* Bonus(const std::string& path, float x, int bonusTime) {
        // Dropped from above: it settles one unit over the ground.
        auto* bonus = Instance(path, {x, 4, 0})->GetComponent<Game::BonusPickup>();
        bonus->bonusTime = bonusTime;
        return bonus;
    }
    // Runs Norix right until he is past x.
    void RunPast(float x) {
        // Gives up after FramesUntil's 600 frames without failing, so a blocked Norix shows only
        // in the checks that follow.
        norix->movement->MoveRight();
        FramesUntil([&] { return norix->transform().position().x > x; });
        norix->movement->MoveStop();
    }
    Game::NorixCounter& Counter() const { return *norix->GetComponentInChildren<Game::NorixCounter>(); }
    std::string CounterText() const { return Counter().GetComponent<engine::TextMesh>()->text; }
    Game::Norix* norix = nullptr;
    NorixPanelsRecorder* panels = nullptr;
};

struct BonusCase {
    const char* name;
    const char* path;
    int bonusTime; // seconds; 0 lasts
    bool (PowerUpTest::*isOn)() const;
    // On the message line, "" when hidden: a running count is ended first, then the bonus is named.
    std::vector<std::string> messages;
};

const BonusCase kBonuses[] = {
    {"lasting invisibility", "player/BonusInvisible", 0, &PowerUpTest::Invisible, {}},
    {"timed invisibility", "player/BonusInvisible", 3, &PowerUpTest::Invisible, {"", "INVISIBLE", ""}},
    {"speed-up", "player/BonusSpeedUp", 4, &PowerUpTest::Fast, {"", "SPEED UP", ""}},
};

} // namespace

TEST_F(PowerUpTest, NorixsBodyCollectsABonusThatLastsItsTimeOnTheCounterOrForGood) {
    float x = 3;
    for (const BonusCase& c : kBonuses) {
        SCOPED_TRACE(c.name);
        panels->messages.clear();
        Game::BonusPickup* bonus = Bonus(c.path, x, c.bonusTime);
        // A Ref can be tested after the object is destroyed, which the plain bonus pointer can't.
        engine::Ref<engine::GameObject> pickup = &bonus->gameObject();
        Frames(3);
        EXPECT_NEAR(pickup->transform().position().y, 1, 1e-3f) << "placed one unit over the ground";
        EXPECT_FALSE((this->*c.isOn)());
        RunPast(x + 1);
        Frames(1);
        EXPECT_FALSE(pickup) << "collected and gone";
        EXPECT_TRUE((this->*c.isOn)());
        EXPECT_EQ(CountNamed("Bonus Collect"), 1) << "the pick-up effect rides on Norix";
        EXPECT_EQ(CounterText(), c.bonusTime > 0 ? std::to_string(c.bonusTime) : "");
        // For 3 seconds this is 150 frames, and the 40 below make 190, past the 180 of the count.
        // The lasting bonus has no end, so 6 seconds stand in for one: 370 frames with the effect
        // still on.
        Frames(60 * (c.bonusTime > 0 ? c.bonusTime : 6) - 30);
        EXPECT_TRUE((this->*c.isOn)()) << "half a second before the end";
        Frames(40);
        EXPECT_EQ((this->*c.isOn)(), c.bonusTime == 0);
        EXPECT_EQ(CountNamed("Bonus Collect"), 0);
        EXPECT_EQ(CounterText(), "");
        EXPECT_EQ(panels->messages, c.messages);
        // Ends the lasting invisibility, which would otherwise fail the next case's check that the
        // effect is off before the pick-up.
        norix->SetInvisible(false);
        x = norix->transform().position().x + 3;
    }
    EXPECT_EQ(norix->movement->moveSpeed, Constants::GameConstants::NORIX_SPEED)
        << "back to the normal speed";
}

TEST_F(PowerUpTest, ASecondBonusStartsAFreshCountAndTheFirstEndsCleanly) {
    Bonus("player/BonusSpeedUp", 3, 4);
    Bonus("player/BonusSpeedUp", 6, 4);
    RunPast(4);
    Frames(60 * 2);
    EXPECT_EQ(CounterText(), "2");
    RunPast(7);
    Frames(1);
    EXPECT_EQ(CounterText(), "4");
    EXPECT_TRUE(Fast());
    // The second pick-up came a little over 2 seconds into the first count, so the first would
    // have run out within this wait. At 3 of its 4 seconds the second must still hold; 70 frames
    // later, 250 in all, it is over.
    Frames(60 * 3);
    EXPECT_TRUE(Fast()) << "the first bonus's end did not cut the second one short";
    Frames(60 * 1 + 10);
    EXPECT_FALSE(Fast());
}

TEST_F(PowerUpTest, SpeedUpKeepsTheWayNorixRuns) {
    norix->movement->MoveLeft();
    Game::BonusSpeedUp::SetNorixSpeedUp(*norix, true);
    EXPECT_EQ(norix->movement->moveSpeed, -Constants::GameConstants::NORIX_SPEED_FAST);
    norix->movement->SetOnWater(true);
    Game::BonusSpeedUp::SetNorixSpeedUp(*norix, false);
    EXPECT_EQ(norix->movement->moveSpeed, Constants::GameConstants::NORIX_SPEED_ON_WATER)
        << "water speed wins";
}

TEST_F(PowerUpTest, APausedCountdownEndsAsMuchLaterAsItWasPaused) {
    struct Case {
        const char* name;
        int pausedSeconds;
    };
    for (const Case c : {Case{"unpaused", 0}, Case{"paused for 3 s", 3}}) {
        SCOPED_TRACE(c.name);
        Game::NorixCounter& counter = Counter();
        int frame = 0;
        bool done = false;
        counter.Bonus_Complete = [&] { done = true; };
        counter.StartRoutine(counter.StartCounter(4));
        Frames(90);
        counter.IsPause = c.pausedSeconds > 0;
        Frames(60 * c.pausedSeconds);
        counter.IsPause = false;
        // Total since the start: when paused, 90 + 180 + about 150 left of the 240 counted frames
        // gives 420, or 60 * 7. If the callback never came, the limit of 600 would push the sum
        // far outside the tolerance of 2.
        frame = 90 + 60 * c.pausedSeconds + FramesUntil([&] { return done; }, 600);
        EXPECT_NEAR(frame, 60 * (4 + c.pausedSeconds), 2);
        EXPECT_FALSE(counter.Bonus_Complete) << "called once and forgotten";
    }
}

TEST_F(PowerUpTest, ABonusTouchedByADeadNorixStaysForTheNextOne) {
    // A time of 0 lasts, so a wrongly collected bonus would still show as invisibility at the end.
    Game::BonusPickup* bonus = Bonus("player/BonusInvisible", 3, 0);
    engine::Ref<engine::GameObject> pickup = &bonus->gameObject();
    Frames(2);
    norix->Death();
    // The dying body is parked away; bring the pick-up to it in the frame before its end.
    pickup->transform().SetPosition(norix->transform().position());
    Frames(2);
    EXPECT_TRUE(pickup);
    EXPECT_FALSE(norix->IsInvisible);
}

TEST_F(PowerUpTest, AJumpPadPowersJumpsOnlyWhileTheFootSensorIsOnIt) {
    // Two pads side by side, flush with the ground: stepping from one onto the other and off again.
    Instance("player/JumpBox", {4, 0, 0});
    Instance("player/JumpBox", {5.6f, 0, 0});
    Game::Movement& move = *norix->movement;
    RunPast(4);
    FramesUntil([&] { return move.isGrounded && std::abs(Speed(norix).y) < 1e-3f; }, 60);
    EXPECT_FLOAT_EQ(move.PowerJump, 1.5f);
    float start = norix->transform().position().y;
    move.Jump();
    float top = start;
    // The condition also records the highest point, because the loop ends only once he is already
    // falling.
    FramesUntil([&] {
        top = std::max(top, norix->transform().position().y);
        return Speed(norix).y < 0;
    });
    // 24 units a second up against a gravity of 40: 7.2 units.
    EXPECT_NEAR(top - start, 7.2f, 0.4f);
    EXPECT_FLOAT_EQ(move.PowerJump, 1) << "off the pad in the air";
    FramesUntil([&] { return move.isGrounded; });
    EXPECT_FLOAT_EQ(move.PowerJump, 1.5f) << "landed on the first pad again";
    // Stepping across: the second pad is entered before the first is left, and leaving either resets.
    RunPast(5.8f);
    EXPECT_FLOAT_EQ(move.PowerJump, 1);
    RunPast(8);
    EXPECT_FLOAT_EQ(move.PowerJump, 1);
    FramesUntil([&] { return move.isGrounded && std::abs(Speed(norix).y) < 1e-3f; }, 60);
    start = norix->transform().position().y;
    move.Jump();
    FramesUntil([&] { return Speed(norix).y < 0; });
    // Without the pad the take-off speed is 24 / 1.5 = 16, and 16 * 16 / (2 * 40) = 3.2 units.
    EXPECT_NEAR(norix->transform().position().y - start, 3.2f, 0.4f);
}

namespace {

// Counts the easter-egg reports; the other events are not this test's business.
class EggCounter : public engine::Behaviour, public Game::IAnalyticsEvents {
  public:
    int eggs = 0;
    void PlayLevel(int) override {}
    void Death(int) override {}
    void Continue(int, bool) override {}
    void LevelComplete() override {}
    void CollectedGolds() override {}
    void EasterEgg() override { ++eggs; }
    void SetControlType(bool, Constants::ControlType) override {}
    void Rate(int) override {}
    void OpenOtherGames(Constants::OtherGames) override {}
};

} // namespace

TEST_F(PowerUpTest, TheEasterEggIsReportedOnceHoweverOftenNorixPasses) {
    auto* counter = rt->CreateObject("Analytics")->AddComponent<EggCounter>();
    auto* egg = Instance("player/EasterEgg", {3, 1, 0})->GetComponent<Game::EasterEggTrigger>();
    // Each pass crosses the egg at x = 3 twice, out and back, so four crossings must give one
    // report.
    for (int pass = 0; pass < 2; ++pass) {
        RunPast(5);
        norix->movement->MoveLeft();
        FramesUntil([&] { return norix->transform().position().x < 0; });
        norix->movement->MoveStop();
    }
    EXPECT_TRUE(egg->isTriggered);
    EXPECT_EQ(counter->eggs, 1);
}
