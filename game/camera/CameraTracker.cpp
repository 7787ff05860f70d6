/*
 * Runs a per-frame routine that closes part of the gap between this object and a goal point
 * derived from the target. Start loads the saved height offset, SetTarget supplies whom to follow,
 * and StartTracking launches the routine, which reads the target and the offset afresh each frame.
 * Both can therefore change while it runs. SetHeightOffset and SetStartPosition bypass the lag and
 * place the object on the goal directly.
 */
#include "game/camera/CameraTracker.h"

#include "engine/core/Time.h"
#include "game/persistence/DefaultDataControl.h"

#include <algorithm>

namespace CameraControl {

void CameraTracker::Describe(engine::TypeBuilder<CameraTracker>& b) {
    b.Field("darkArea", &CameraTracker::darkArea)
        .Field("cameraDepth", &CameraTracker::cameraDepth)
        .Field("speed", &CameraTracker::speed)
        .Field("height", &CameraTracker::height)
        .Op("StopTracking", &CameraTracker::StopTracking)
        .Op("SetHeightOffset", &CameraTracker::SetHeightOffset)
        .Op("SetDarkArea", &CameraTracker::SetDarkArea)
        .Op("SetStartPosition", &CameraTracker::SetStartPosition);
}

void CameraTracker::Awake() {
    cam = GetComponentInChildren<engine::Camera>();
}

void CameraTracker::Start() {
    heightOffset = Tarn::DefaultDataControl::Instance()->CameraHeightOffset();
}

void CameraTracker::SetTarget(engine::GameObject& targetObject) {
    target = &targetObject.transform();
}

void CameraTracker::StartTracking(float startDelay) {
    StartRoutine(Tracking(startDelay));
}

void CameraTracker::StopTracking() {
    StopAllRoutines();
}

void CameraTracker::SetHeightOffset(float value) {
    heightOffset = value;
    if (target) transform().SetPosition(Goal(target->position()));
}

// The flag is set even when no overlay is assigned, so Tracking checks both before it moves the
// overlay.
void CameraTracker::SetDarkArea() {
    if (darkArea) darkArea->SetActive(true);
    isDarkAreaEnabled = true;
}

void CameraTracker::SetStartPosition() {
    if (engine::GameObject* start = engine::FindWithTag("Norix Start Point"))
        transform().SetPosition(Goal(start->transform().position()));
}

// The camera keeps a fixed z whatever the target's depth. With height 2.2, offset 0.5 and a target
// at y 3, the goal lies at y 5.7 and z cameraDepth.
engine::Vector3 CameraTracker::Goal(const engine::Vector3& targetPosition) const {
    return {targetPosition.x, targetPosition.y + height + heightOffset, cameraDepth};
}

engine::Routine CameraTracker::Tracking(float startDelay) {
    co_await engine::Seconds(startDelay);
    for (;;) {
        // The target is gone for a moment between the player's death and the next one.
        if (target) {
            engine::Vector3 targetPosition = target->position();
            engine::Vector3 current = transform().position();
            // At speed 2 a frame of 0.02 s covers 4% of the remaining distance. The clamp makes a
            // long frame, say 0.75 s giving 1.5, land on the goal instead of overshooting it.
            float t = std::clamp(engine::Time::deltaTime * speed, 0.0f, 1.0f);
            transform().SetPosition(current + (Goal(targetPosition) - current) * t);
            if (isDarkAreaEnabled && darkArea) {
                engine::Transform& area = darkArea->transform();
                // The overlay takes the target's raw x and y, without lag or height offset, and
                // keeps its own z so that its depth order does not change.
                area.SetPosition({targetPosition.x, targetPosition.y, area.position().z});
            }
        }
        co_await engine::NextFrame();
    }
}

} // namespace CameraControl
