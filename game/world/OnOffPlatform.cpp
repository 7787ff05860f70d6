#include "game/world/OnOffPlatform.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void OnOffPlatform::Describe(engine::TypeBuilder<OnOffPlatform>& b) {
    b.Field("body", &OnOffPlatform::body)
        .Field("onTime", &OnOffPlatform::onTime)
        .Field("offTime", &OnOffPlatform::offTime)
        .Field("delay", &OnOffPlatform::delay);
}

void OnOffPlatform::Awake() {
    if (body) startPos = body->transform().position();
}

void OnOffPlatform::Start() {
    if (!isGroundPlatform) StartRoutine(OnOff());
}

void OnOffPlatform::SetPlatform(float newOnTime, float newOffTime, float newDelay) {
    onTime = newOnTime;
    offTime = newOffTime;
    delay = newDelay;
    isGroundPlatform = true;
    StopAllRoutines();
    PlaceBody(startPos);
    StartRoutine(OnOff());
}

engine::Routine OnOffPlatform::OnOff() {
    co_await engine::Seconds(delay);
    for (;;) {
        co_await engine::Seconds(onTime);
        PlaceBody(offPos);
        co_await engine::Seconds(offTime);
        PlaceBody(startPos);
    }
}

void OnOffPlatform::PlaceBody(const engine::Vector3& at) {
    if (body) body->transform().SetPosition(at);
}

} // namespace Game
