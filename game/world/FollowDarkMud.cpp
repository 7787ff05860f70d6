/*
 * Drives the mud with two routines that Resume starts and Pause stops together. Move lifts the
 * object after the delay, while HorizontalControl runs from the start, easing x towards the camera
 * and placing sheet and trigger through PlaceSheet. Since the sheet's height is taken from the
 * object each frame, the climb reaches it that way.
 */
#include "game/world/FollowDarkMud.h"

#include "engine/core/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/IDeath.h"

#include <algorithm>

namespace Game {

void FollowDarkMud::Describe(engine::TypeBuilder<FollowDarkMud>& b) {
    DescribeSaveable(b);
    b.Field("darkMud", &FollowDarkMud::darkMud)
        .Field("speed", &FollowDarkMud::speed)
        .Field("delay", &FollowDarkMud::delay);
}

void FollowDarkMud::Awake() {
    Saveable::Awake();
    cam = engine::Camera::main();
    trigger = GetComponent<engine::BoxCollider>();
}

void FollowDarkMud::Start() {
    Resume();
}

void FollowDarkMud::OnTriggerEnter(engine::Collider& other) {
    // Only the touched object itself, as for every touch hazard.
    auto* target = other.gameObject().GetComponent<IDeath>();
    // Things that cannot die pass through without halting the mud.
    if (!target) return;
    target->Death();
    Pause();
}

void FollowDarkMud::Resume() {
    // Stops the running routines before their handles are overwritten; otherwise the old ones
    // could no longer be stopped and the mud would climb at double speed.
    Pause();
    moveRoutine = StartRoutine(Move());
    horizontalRoutine = StartRoutine(HorizontalControl());
}

void FollowDarkMud::Pause() {
    StopRoutine(moveRoutine);
    StopRoutine(horizontalRoutine);
    isRising = false;
}

engine::Routine FollowDarkMud::Move() {
    co_await engine::Seconds(delay);
    isRising = true;
    for (;;) {
        // Scaled by frame time: at speed 2 a frame of 0.02 s climbs 0.04 units.
        transform().Translate(transform().up() * (speed * engine::Time::deltaTime));
        co_await engine::NextFrame();
    }
}

engine::Routine FollowDarkMud::HorizontalControl() {
    // A level set up before its camera finds the camera on the first frame it has one.
    if (!cam) cam = engine::Camera::main();
    // Starting at the camera's x puts the sheet under the view at once instead of letting it slide
    // in from the object.
    float x = cam ? cam->transform().position().x : transform().position().x;
    for (;;) {
        if (!cam) cam = engine::Camera::main();
        if (cam) {
            // The share of the gap closed this frame: 10 units behind, a 0.02 s frame moves x by
            // 0.2. The cap at 1 keeps a frame longer than a second from carrying x past the
            // camera.
            float t = std::clamp(engine::Time::deltaTime, 0.0f, 1.0f);
            x += (cam->transform().position().x - x) * t;
        }
        PlaceSheet(x);
        co_await engine::NextFrame();
    }
}

void FollowDarkMud::PlaceSheet(float x) {
    float y = transform().position().y - SHEET_DROP;
    if (darkMud) darkMud->transform().SetPosition({x, y, 0});
    // The deadly volume goes sideways with the sheet; its height stays as authored.
    if (trigger) {
        // The collider's centre is in the object's own space, so the sheet's world point is
        // converted first; z is left alone.
        engine::Vector3 local = transform().InverseTransformPoint({x, y, 0});
        trigger->SetCenter({local.x, local.y, trigger->center().z});
    }
}

} // namespace Game
