/*
 * Runs one shake routine at a time that gives the camera a new random local offset each frame
 * until the duration has passed.
 */
#include "game/camera/CameraShake.h"

#include "engine/core/Time.h"
#include "game/core/RND.h"

namespace CameraControl {

void CameraShake::Awake() {
    cam = GetComponentInChildren<engine::Camera>();
}

void CameraShake::CreateShake(float power, float duration, bool isResetPosition) {
    // Two routines would both write the camera position. A stopped shake never reaches its reset,
    // so the new call's isResetPosition decides where the camera ends.
    StopRoutine(shake_);
    shake_ = StartRoutine(Shake(power, duration, isResetPosition));
}

engine::Routine CameraShake::Shake(float power, float duration, bool isResetPosition) {
    float elapsed = 0;
    while (elapsed < duration) {
        engine::Vector3 r = Game::RND::V3();
        if (cam) cam->transform().SetLocalPosition({r.x * power, r.y * power, 0});
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // Also reached at once when duration is 0 or less. Without the reset the camera keeps its last
    // offset.
    if (isResetPosition && cam) cam->transform().SetLocalPosition({0, 0, 0});
}

} // namespace CameraControl
