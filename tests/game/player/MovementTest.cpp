#include "tests/game/player/NorixFixture.h"

#include "engine/render/MeshRenderer.h"

using namespace playertest;

namespace {

class MovementTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        Block(-20, 20, 0);
        norix = SpawnNorix({0, 0.5f, 0});
    }
    Game::Movement& Move() const { return *norix->movement; }
    Game::BodyControl& Body() const { return *norix->bodyControl; }
    bool Square() const {
        return engine::math::SameRotation(Body().transform().localRotation(), engine::math::kIdentity);
    }
    // Runs until the player has left the ground and is on its way down.
    void UntilFalling() {
        FramesUntil([&] { return !Move().isGrounded && Speed(norix).y < 0; });
    }

    Game::Norix* norix = nullptr;
};

struct JumpCase {
    float powerJump;
    float upwardSpeed;
};

} // namespace

TEST_F(MovementTest, AJumpFromStandingSetsTheUpwardSpeedExactly) {
    const JumpCase cases[] = {{1, 16}, {1.5f, 24}};
    for (const JumpCase& c : cases) {
        FramesUntil([&] { return Move().isGrounded && std::abs(Speed(norix).y) < 1e-3f; });
        Move().PowerJump = c.powerJump;
        norix->inputControl->Jump();
        EXPECT_FLOAT_EQ(Speed(norix).y, c.upwardSpeed) << "power " << c.powerJump;
        // Standing still: no roll.
        EXPECT_FALSE(Body().isTurning);
        UntilFalling();
    }
}

TEST_F(MovementTest, NoJumpInTheAirUnlessMultiJump) {
    norix->inputControl->Jump();
    UntilFalling();
    float falling = Speed(norix).y;
    norix->inputControl->Jump();
    EXPECT_FLOAT_EQ(Speed(norix).y, falling);
    norix->SetMultiJump(true);
    norix->inputControl->Jump();
    EXPECT_FLOAT_EQ(Speed(norix).y, 16);
}

TEST_F(MovementTest, ARollInTheAirIsNotRestartedAndLandingSquaresTheCube) {
    norix->inputControl->Jump();
    FramesUntil([&] { return !Move().isGrounded; });
    // Held every frame: the running quarter roll goes on, a new one never starts over it.
    float last = 0;
    for (int i = 0; i < 6; ++i) {
        norix->inputControl->MoveRight();
        Frames(1);
        float angle = glm::degrees(glm::angle(Body().transform().localRotation()));
        EXPECT_GT(angle, last) << "frame " << i;
        last = angle;
    }
    EXPECT_TRUE(Body().isTurning);
    // Rolls right: clockwise seen from the camera.
    EXPECT_LT(Body().transform().localRotation().z, 0);

    // A roll started just before landing is cut short by the landing.
    FramesUntil([&] { return Speed(norix).y < 0 && norix->transform().position().y < 1.0f; });
    ASSERT_FALSE(Move().isGrounded);
    Body().JumpOver();
    Move().MoveLeft();
    Frames(1);
    ASSERT_TRUE(Body().isTurning);
    ASSERT_FALSE(Square());
    FramesUntil([&] { return Move().isGrounded; });
    EXPECT_FALSE(Body().isTurning);
    EXPECT_FALSE(Body().IsMoving);
    EXPECT_TRUE(Square());
}

TEST_F(MovementTest, RunningSpeedAndStopKeepTheFall) {
    norix->inputControl->MoveLeft();
    Frames(3);
    // Set each physics step; the ground's friction takes a little of it within the step.
    EXPECT_NEAR(Speed(norix).x, -7, 0.5f);
    EXPECT_EQ(Move().Direction, Constants::Directions::LEFT);
    norix->inputControl->Jump();
    Frames(2);
    float vy = Speed(norix).y;
    norix->inputControl->MoveStop();
    EXPECT_FLOAT_EQ(Speed(norix).x, 0);
    EXPECT_FLOAT_EQ(Speed(norix).y, vy);
}

TEST_F(MovementTest, DisabledControlPassesOnlyTheStop) {
    norix->inputControl->MoveRight();
    norix->inputControl->SetDisableControl(true);
    EXPECT_FALSE(Move().isMove);
    norix->inputControl->MoveRight();
    norix->inputControl->Jump();
    EXPECT_FALSE(Move().isMove);
    EXPECT_LT(Speed(norix).y, 1);
    norix->inputControl->EnableControl();
    norix->inputControl->MoveRight();
    EXPECT_TRUE(Move().isMove);
}

TEST_F(MovementTest, SlowMotionWaitsForTheGroundAndKeepsTheRealTimeSpeeds) {
    norix->inputControl->Jump();
    FramesUntil([&] { return !Move().isGrounded; });
    Move().SetSlowMoSpeed(true);
    Frames(3);
    EXPECT_EQ(engine::Time::timeScale, 1);
    FramesUntil([&] { return Move().isSlowMoEnable; });
    EXPECT_TRUE(Move().isGrounded);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    EXPECT_EQ(engine::Time::fixedDeltaTime, 0.01f);
    EXPECT_EQ(Move().jumpForce, 32);
    EXPECT_EQ(std::abs(Move().moveSpeed), 14);
    EXPECT_FALSE(Move().moveEffect->activeSelf());
    EXPECT_TRUE(Move().slowMoEffect->activeSelf());
    Move().SetSlowMoSpeed(false);
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Move().jumpForce, 16);
    EXPECT_TRUE(Move().moveEffect->activeSelf());
}

TEST_F(MovementTest, WaterSpeedTakesItsSignFromTheNextRunCommand) {
    norix->inputControl->MoveLeft();
    Move().SetOnWater(true);
    EXPECT_EQ(Move().moveSpeed, 5);
    norix->inputControl->MoveLeft();
    EXPECT_EQ(Move().moveSpeed, -5);
    Move().SetOnWater(false);
    EXPECT_EQ(Move().moveSpeed, 7);
}

TEST_F(MovementTest, AnInvisiblePlayerIsMidGrey) {
    auto color = [&] { return Body().GetComponent<engine::MeshRenderer>()->material.color; };
    norix->SetInvisible(true);
    EXPECT_EQ(color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(norix->cornerHideControl->IsInvisible);
    norix->SetInvisible(false);
    EXPECT_EQ(color(), (engine::Color{0, 0, 0, 1}));
}

// Landing in the middle of a roll: the body is square again at once and the player stays on the ground,
// so a jump pressed on landing takes off.
TEST_F(MovementTest, LandingMidRollKeepsThePlayerGroundedForTheNextJump) {
    norix->inputControl->Jump();
    FramesUntil([&] { return Speed(norix).y < 0 && norix->transform().position().y < 1.6f; });
    Move().MoveRight(); // starts a quarter roll that the landing cuts short
    FramesUntil([&] { return Move().isGrounded; });
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        ASSERT_TRUE(Move().isGrounded) << "frame " << i << " after landing";
    }
    Move().MoveStop();
    norix->inputControl->Jump();
    Frames(2);
    EXPECT_GT(Speed(norix).y, 10);
}

TEST_F(MovementTest, TheEyeIsTurnedOnlyWhenTheFacingChanges) {
    // A recording eye in place of the one Norix wears.
    engine::GameObject* recording =
        rt->CreateObject("Recording Eye", &Move().eye->transform().parent()->gameObject().transform());
    auto* eye = recording->AddComponent<EyeRecorder>();
    Move().eye = recording;
    Move().TurnRight(); // already facing right
    Move().TurnLeft();
    Move().TurnLeft();
    Move().TurnRight();
    EXPECT_EQ(eye->turns, (std::vector<Constants::Directions>{Constants::Directions::LEFT,
                                                              Constants::Directions::RIGHT}));
}
