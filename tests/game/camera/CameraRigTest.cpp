/*
 * Steps a small camera rig frame by frame and checks how it follows a target, zooms and shakes.
 * The three components share one rig object but change different things: tracking moves the rig,
 * zoom changes the camera's orthographic size, and the shake moves the camera inside the rig. The
 * camera is therefore a child of the rig, and its local position shows the shake alone. Tracking
 * tests set a target before they start a routine, then compare the distance left to the goal
 * between frames.
 */
#include "engine/core/Camera.h"
#include "game/camera/CameraShake.h"
#include "game/camera/CameraTracker.h"
#include "game/camera/CameraZoom.h"
#include "game/persistence/DefaultDataControl.h"
#include "tests/game/core/GameFixture.h"

#include <cmath>

using namespace gametest;
using CameraControl::CameraShake;
using CameraControl::CameraTracker;
using CameraControl::CameraZoom;

namespace {

class CameraRigTest : public GameFixture {
  protected:
    // The rig starts where tracking would put it for a target at the origin: 2.2 up and at depth
    // -10. The camera hangs under it with no offset, so at rest its local position is zero.
    void SetUp() override {
        GameFixture::SetUp();
        Start();
        engine::GameObject* rig = rt->CreateObject("Camera Rig");
        rig->transform().SetPosition({0, 2.2f, -10});
        engine::GameObject* camera = rt->CreateObject("Camera", &rig->transform());
        camera->tag = "MainCamera";
        cam = camera->AddComponent<engine::Camera>();
        tracker = rig->AddComponent<CameraTracker>();
        zoom = rig->AddComponent<CameraZoom>();
        shake = rig->AddComponent<CameraShake>();
        target = rt->CreateObject("Target");
    }

    // The point tracking heads for. The depth comes from the tracker and not from the target: a
    // target at (3, 1, 0) with an offset of 1.5 gives (3, 1 + 2.2 + 1.5, -10).
    engine::Vector3 Goal() const {
        engine::Vector3 p = target->transform().position();
        return {p.x, p.y + tracker->height + tracker->heightOffset, tracker->cameraDepth};
    }
    float Remaining() const { return glm::length(Goal() - tracker->transform().position()); }

    engine::Camera* cam = nullptr;
    CameraTracker* tracker = nullptr;
    CameraZoom* zoom = nullptr;
    CameraShake* shake = nullptr;
    engine::GameObject* target = nullptr;
};

// A frame covers twice its own length in seconds as a share of the way left. At 1/60 second that
// is 1/30, so 29/30 of the distance remains each time.
TEST_F(CameraRigTest, AtSixtyFramesASecondEachFrameCoversAThirtiethOfTheRemainingDistance) {
    target->transform().SetPosition({30, 4, 0});
    tracker->SetTarget(*target);
    tracker->StartTracking(0);
    Frames(2);
    for (int i = 0; i < 10; ++i) {
        float before = Remaining();
        Frames(1);
        EXPECT_NEAR(Remaining() / before, 29.0f / 30.0f, 1e-4f) << "frame " << i;
    }
}

TEST_F(CameraRigTest, AHalfSecondFrameLandsStraightOnTheGoal) {
    // Without a higher cap the half-second frames could be shortened. At the full 0.5 the covered
    // share is 2 * 0.5 = 1, the whole distance in one step.
    engine::Time::maximumDeltaTime = 1; // the game's frame time, uncapped
    target->transform().SetPosition({30, 4, 0});
    tracker->SetTarget(*target);
    tracker->StartTracking(0);
    Frames(2, 0.5f);
    EXPECT_LT(Remaining(), 1e-5f);
}

// A second StartTracking adds a routine and does not replace the first. Each takes its thirtieth
// in turn, leaving 29/30 * 29/30, about 0.934, after a frame. One StopTracking has to end both.
TEST_F(CameraRigTest, TwoTrackingRoutinesCloseInFasterUntilStopped) {
    target->transform().SetPosition({30, 0, 0});
    tracker->SetTarget(*target);
    tracker->StartTracking(0);
    tracker->StartTracking(0);
    Frames(2);
    float before = Remaining();
    Frames(1);
    EXPECT_NEAR(Remaining() / before, (29.0f / 30.0f) * (29.0f / 30.0f), 1e-4f);
    tracker->StopTracking();
    before = Remaining();
    Frames(5);
    EXPECT_FLOAT_EQ(Remaining(), before);
}

// No frame is run and tracking is not started, so SetHeightOffset itself must move the rig.
TEST_F(CameraRigTest, HeightOffsetPlacesTheRigAtOnceAboveTheTarget) {
    target->transform().SetPosition({3, 1, 0});
    tracker->SetTarget(*target);
    tracker->SetHeightOffset(1.5f);
    engine::Vector3 p = tracker->transform().position();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 1 + 3.7f);
    EXPECT_FLOAT_EQ(p.z, -10);
}

// The setting is written after the tracker was added but before its first frame, so reading it as
// early as when the component is added would miss it.
TEST_F(CameraRigTest, TheUsersHeightOffsetIsReadBeforeTheFirstFrame) {
    Tarn::DefaultDataControl::Instance()->Data().CAMERA_HEIGHT_OFFSET = -1.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(tracker->heightOffset, -1.5f);
}

// The dark area takes the target's x and y exactly, without the camera's height, while the rig is
// still on its way. SetDarkArea is also what switches the inactive object on.
TEST_F(CameraRigTest, TheDarkAreaFollowsTheTargetWithoutLagAndKeepsItsDepth) {
    engine::GameObject* dark = rt->CreateObject("Dark Area");
    dark->transform().SetPosition({0, 0, -3});
    dark->SetActive(false);
    tracker->darkArea = dark;
    target->transform().SetPosition({12, 5, 0});
    tracker->SetTarget(*target);
    tracker->SetDarkArea();
    tracker->StartTracking(0);
    Frames(3);
    EXPECT_TRUE(dark->activeSelf());
    engine::Vector3 p = dark->transform().position();
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_FLOAT_EQ(p.z, -3);
}

TEST_F(CameraRigTest, TrackingSurvivesItsTargetBeingDestroyed) {
    tracker->SetTarget(*target);
    tracker->StartTracking(0);
    Frames(2);
    engine::Destroy(target);
    Frames(3);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The size changes by 2 at 2.5 a second, which takes 0.8 seconds or 48 frames, after a delay of
// 0.2 seconds or 12 frames. Both times may be off by one and a half frames, and the loop limits
// keep a stuck zoom from hanging the test.
TEST_F(CameraRigTest, ZoomFromFiveToSevenTakesPointEightSecondsAfterTheDelayThenShowsTheButtons) {
    RecordingPanels* panels = AddPanels();
    zoom->SetCameraZoom(5);
    zoom->SetCameraSize(7, 2.5f, 0.2f, true);
    int frames = 0;
    while (cam->orthographicSize == 5 && frames < 100) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 0.2f, 1.5f / 60);
    // Starts at 1 because the loop above ended on the first frame that changed the size.
    int moving = 1;
    while (cam->orthographicSize != 7 && moving < 200) {
        EXPECT_EQ(panels->Count("ShowPanelButtons(true)"), 0);
        Frames(1);
        ++moving;
    }
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7); // exactly, never past it
    EXPECT_NEAR(moving / 60.0f, 0.8f, 1.5f / 60);
    Frames(2);
    EXPECT_EQ(panels->Count("ShowPanelButtons(true)"), 1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 7);
}

// With no distance to cover only the delay is left, 12 frames at 0.2 seconds. The checks at 10 and
// 14 frames lie on either side of it.
TEST_F(CameraRigTest, ZoomToTheCurrentSizeShowsTheButtonsRightAfterTheDelay) {
    RecordingPanels* panels = AddPanels();
    zoom->SetCameraZoom(6);
    zoom->SetCameraSize(6, 2.5f, 0.2f, true);
    Frames(10);
    EXPECT_EQ(panels->Count("ShowPanelButtons(true)"), 0);
    Frames(4);
    EXPECT_EQ(panels->Count("ShowPanelButtons(true)"), 1);
}

TEST_F(CameraRigTest, ZoomWithoutAHudLogsInsteadOfShowingTheButtons) {
    zoom->SetCameraSize(5, 2.5f, 0, true);
    Frames(3);
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "No HUD in the scene: ShowPanelButtons(true) skipped"),
              logged.end());
}

TEST_F(CameraRigTest, ANewShakeReplacesTheRunningOneAndTheCameraEndsAtRest) {
    engine::Transform& camera = cam->transform();
    shake->CreateShake(0.5f, 0.2f, true);
    bool moved = false;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        engine::Vector3 p = camera.localPosition();
        EXPECT_LE(std::hypot(p.x, p.y), 0.5f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 0);
        moved |= p.x != 0 || p.y != 0;
    }
    // The upper bounds would also hold for a camera that never moved, so movement is checked
    // separately.
    EXPECT_TRUE(moved);
    // The first shake is only 6 of its 12 frames old. If it kept running, offsets of up to 0.5
    // could break the new bound of 0.1.
    shake->CreateShake(0.1f, 0.2f, true);
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        engine::Vector3 p = camera.localPosition();
        EXPECT_LE(std::hypot(p.x, p.y), 0.1f + 1e-5f) << "the first shake must be gone";
    }
    // Together with the 6 frames above this makes 16, past the 12 that the second shake lasts.
    Frames(10);
    EXPECT_EQ(camera.localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(tracker->transform().position(), engine::Vector3(0, 2.2f, -10)); // the rig never moved
}

} // namespace
