/*
 * A routine keeps the timetable and moves the body between its place and the parking spot, while
 * Update only switches the renderers. The two share goneAt, which the routine sets when a time
 * present begins and clears when it ends. Awake must have stored startPos before the body is
 * placed again.
 */
#include "game/world/OnOffPlatform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Game {

void OnOffPlatform::Describe(engine::TypeBuilder<OnOffPlatform>& b) {
    b.Field("body", &OnOffPlatform::body)
        .Field("onTime", &OnOffPlatform::onTime)
        .Field("offTime", &OnOffPlatform::offTime)
        .Field("delay", &OnOffPlatform::delay);
}

void OnOffPlatform::Awake() {
    if (!body) return;
    startPos = body->transform().position();
    for (engine::Renderer* r : body->GetComponentsInChildren<engine::Renderer>())
        renderers.emplace_back(r);
}

void OnOffPlatform::Start() {
    if (!isGroundPlatform) StartRoutine(OnOff());
}

void OnOffPlatform::SetPlatform(float newOnTime, float newOffTime, float newDelay) {
    onTime = newOnTime;
    offTime = newOffTime;
    delay = newDelay;
    // Set so that a Start still to come does not begin a second cycle; the stop below ends one
    // that is already running.
    isGroundPlatform = true;
    StopAllRoutines();
    goneAt = -1;
    PlaceBody(startPos);
    StartRoutine(OnOff());
}

engine::Routine OnOffPlatform::OnOff() {
    co_await engine::Seconds(delay);
    for (;;) {
        goneAt = engine::Time::time + onTime;
        co_await engine::Seconds(onTime);
        goneAt = -1;
        PlaceBody(offPos);
        co_await engine::Seconds(offTime);
        PlaceBody(startPos);
    }
}

// The flicker only shows what the timetable does: it never moves the body.
void OnOffPlatform::Update() {
    double left = goneAt - engine::Time::time;
    // Short times present flicker for at most their second half: an onTime of 0.6 warns for 0.3
    // seconds, not 0.5.
    float warn = std::min(WARN_TIME, onTime / 2);
    bool isWarning = goneAt >= 0 && left > 0 && left <= warn;
    // Even steps show the body and odd ones hide it: 0.45 seconds left is step 4, shown, and 0.35
    // is step 3, hidden. Outside the warning it is always shown, which also undoes a hidden step.
    ShowBody(!isWarning || static_cast<int>(std::floor(left / WARN_BLINK)) % 2 == 0);
}

void OnOffPlatform::PlaceBody(const engine::Vector3& at) {
    if (body) body->transform().SetPosition(at);
}

void OnOffPlatform::ShowBody(bool isShown) {
    for (auto& r : renderers)
        if (r && r->enabled() != isShown) r->SetEnabled(isShown);
}

} // namespace Game
