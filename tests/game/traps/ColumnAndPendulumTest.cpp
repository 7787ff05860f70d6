/*
 * Times the strike cycle of a column and the swing of a pendulum by counting frames, and checks
 * that both kill what they sweep through. Column tests set height, wait and speeds and then wait
 * for visible changes such as the head leaving its rest position. Pendulum tests let a chosen time
 * pass and compare the angle with the limit multiplied by the curve. Tolerances are a few frames
 * wide because a phase can only end on a frame boundary.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/core/Camera.h"
#include "game/camera/CameraShake.h"
#include "game/traps/DeathCoulumn.h"
#include "game/traps/DeathPendulum.h"
#include "game/traps/StakeGenerator.h"

using namespace playertest;

namespace {

class ColumnAndPendulumTest : public NorixFixture {
  protected:
    // The stakes that came with the instance are removed at once rather than at a later point in
    // the frame, so they are gone before SetDeathCoulumn lays the column out with the given size.
    Game::DeathCoulumn* Column(float x, int height, float wait, float down, float back, float width = 1) {
        auto* column = Instance("traps/DeathCoulumn", {x, 0, 0})->GetComponent<Game::DeathCoulumn>();
        auto* head = column->stakeGenerator.get();
        engine::Runtime::Current().DestroyImmediate(head->stakesParent.get());
        column->SetDeathCoulumn({x, 0, 0}, width, height, wait, down, back);
        return column;
    }
    static float HeadY(const Game::DeathCoulumn* c) { return c->stakeGenerator->transform().position().y; }
};

struct StrokeCase {
    int height; // of the mount over the ground; the head rests one unit below it
    float wait; // seconds
    float down; // units per second
    float back;
};

} // namespace

TEST_F(ColumnAndPendulumTest, AColumnWaitsStrikesRestsAndReturnsAtItsSpeedsStretchingItsBody) {
    const StrokeCase cases[] = {{7, 1, 50, 20}, {5, 0.5f, 20, 100}};
    float x = 0;
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.height);
        Game::DeathCoulumn* column = Column(x, c.height, c.wait, c.down, c.back);
        const float travel = static_cast<float>(c.height - 1);
        EXPECT_FLOAT_EQ(HeadY(column), travel);
        EXPECT_FLOAT_EQ(column->targetPoint->transform().position().y, 0);
        // The wait is over in the first frame in which the head is below its rest height.
        int frames = FramesUntil([&] { return HeadY(column) < travel; });
        EXPECT_NEAR(frames * kFrame, c.wait, 2 * kFrame) << "the wait";
        // The count continues from the wait, so it covers both phases. For the first case that is
        // 1 + 6 / 50 = 1.12 s.
        frames += FramesUntil([&] { return CountNamed("Death Coulumn Hit") > 0; });
        EXPECT_NEAR(frames * kFrame, c.wait + travel / c.down, 3 * kFrame) << "the strike";
        // The body has scale 1 at rest and grows by one for each unit the head travels, so a
        // height of 7 gives 1 + 6 = 7 at the bottom.
        EXPECT_NEAR(column->body->transform().localScale().y, 1 + travel, 1e-3f) << "the body stretched";
        int rest = FramesUntil([&] { return HeadY(column) > 0; });
        EXPECT_NEAR(rest * kFrame, Game::DeathCoulumn::STRIKE_REST, 2 * kFrame);
        int back = FramesUntil([&] {
            return engine::math::SamePosition(column->stakeGenerator->transform().position(),
                                              column->pistonHeadStartPoint);
        });
        EXPECT_NEAR(back * kFrame, travel / c.back, 3 * kFrame) << "the return";
        EXPECT_NEAR(column->body->transform().localScale().y, 1, 1e-3f);
        int again = FramesUntil([&] { return HeadY(column) < travel; });
        EXPECT_NEAR(again * kFrame, c.wait, 2 * kFrame) << "and round again";
        engine::Destroy(&column->gameObject());
        // The strike is detected by counting hit objects in the scene, so one left over from this
        // case would end the next case's strike immediately. These 2.5 s give it time to go.
        Frames(150);
        x += 20;
    }
}

TEST_F(ColumnAndPendulumTest, AStrikingHeadKillsWhatStandsUnderItAndOnlyAHeadOnScreenCountsAsVisible) {
    engine::GameObject* camera = rt->CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 3, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
    Game::DeathCoulumn* column = Column(0, 5, 0.3f, 40, 40, 2);
    EXPECT_TRUE(column->IsVisible());
    Game::DeathCoulumn* far = Column(60, 5, 0.3f, 40, 40);
    EXPECT_FALSE(far->IsVisible());
    engine::GameObject* victim = rt->CreateObject("Victim");
    victim->transform().SetPosition({0.6f, 0.5f, 0});
    victim->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    victim->AddComponent<engine::BoxCollider>();
    auto* deaths = victim->AddComponent<DeathCounter>();
    // The first strike lands after about 0.3 + 4 / 40 = 0.4 s. Further cycles can fit into the
    // second, which is why the check asks for at least one death.
    Frames(60);
    EXPECT_GE(deaths->deaths, 1) << "the head of width 2 reaches 0.6 from its middle";
}

struct SwingCase {
    Game::PendulumType type;
    float seconds;
    float angle; // degrees, at limitAngle 75 and speed 1.5
};

// At 7 s a swing of period 2 is where it was at 1 s, so the angle is -75. A turn takes 10/3 s,
// which is 108 degrees a second, so 2.5 s give 270.
TEST_F(ColumnAndPendulumTest, APendulumsAngleIsItsLimitTimesItsCurveRepeatedForEver) {
    // The shipped curves: a swing from +1 to -1 and back every 2 s; a full turn either way every 3.33 s.
    const SwingCase cases[] = {
        {Game::PendulumType::LOOP, 0, 75},
        {Game::PendulumType::LOOP, 0.5f, 0},
        {Game::PendulumType::LOOP, 1, -75},
        {Game::PendulumType::LOOP, 2, 75},
        {Game::PendulumType::LOOP, 7, -75},
        {Game::PendulumType::ROTATE_CLOCKWISE, 1, -108},
        {Game::PendulumType::ROTATE_CLOCKWISE, 10 / 3.0f + 1, -108},
        {Game::PendulumType::ROTATE_COUNTER_CLOCKWISE, 2.5f, 270},
    };
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " at " << c.seconds << " s");
        auto* pendulum = Instance("traps/DeathPendulum", {0, 8, 0})->GetComponent<Game::DeathPendulum>();
        pendulum->pendulumType = c.type;
        Frames(1); // Start: the pendulum takes its curve
        Frames(static_cast<int>(std::lround(c.seconds * 60)));
        // The remainder folds an angle into -180 to 180, so 270 becomes -90. The difference is
        // folded again below, since 179 and -179 are only 2 degrees apart.
        float expected = std::remainder(c.angle, 360.0f);
        float actual = std::remainder(pendulum->Angle(), 360.0f);
        // Within a frame of the steepest part of a swing (225 degrees a second).
        EXPECT_NEAR(std::remainder(actual - expected, 360.0f), 0, 4.5f);
        float z = engine::math::EulerAngles(pendulum->center->transform().localRotation()).z;
        EXPECT_NEAR(std::remainder(z - pendulum->Angle(), 360.0f), 0, 1e-2f) << "the pivot turned to it";
        engine::Runtime::Current().DestroyImmediate(&pendulum->gameObject());
    }
}

TEST_F(ColumnAndPendulumTest, APendulumHangsStillThroughItsDelayThenItsHeadSweepsItsArc) {
    auto* pendulum = Instance("traps/DeathPendulum", {0, 5, 0})->GetComponent<Game::DeathPendulum>();
    pendulum->delay = 1;
    pendulum->stickLenght = 4.5f;
    // The new length takes effect through this call. The head then hangs 4.5 below the pivot at 5,
    // hence the 0.5 expected next.
    pendulum->SetLenght();
    EXPECT_NEAR(pendulum->head->transform().position().y, 0.5f, 1e-4f);
    // On the head's circle, off to the side of where it hangs.
    engine::GameObject* victim = rt->CreateObject("Victim");
    // The height is 5 - sqrt(20.25 - 6.25), about 1.26, which puts the victim on the circle some
    // 34 degrees from the vertical, where the head passes only while swinging.
    victim->transform().SetPosition({2.5f, 5 - std::sqrt(4.5f * 4.5f - 2.5f * 2.5f), 0});
    victim->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    victim->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    auto* deaths = victim->AddComponent<DeathCounter>();
    Frames(55);
    EXPECT_FLOAT_EQ(pendulum->Angle(), 0) << "still waiting";
    EXPECT_EQ(deaths->deaths, 0);
    // After the rest of the delay about 2.4 s of swinging remain, more than one full period of 2
    // s, so the head passes both sides.
    Frames(150);
    EXPECT_GE(deaths->deaths, 1) << "swept through it";
}
