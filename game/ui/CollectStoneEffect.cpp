/*
 * Flies an object to a slot of the screen UI and then pins it there, using two routines in turn.
 * CreateEffect puts the object at the stone and starts Move, which steps towards the slot each
 * frame; on arrival Move sets isArrived and starts StayInSlot. Both ask TargetPosition again every
 * frame, because the slot's world point shifts with the camera.
 */
#include "game/ui/CollectStoneEffect.h"

#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UIs {

namespace {
constexpr float IN_FRONT = -1;        // world depth offset from the slot
constexpr float AT_TARGET = 0.00001f; // distance that counts as arrived
} // namespace

void CollectStoneEffect::Describe(engine::TypeBuilder<CollectStoneEffect>& b) {
    b.Field("psSparkTrail", &CollectStoneEffect::psSparkTrail)
        .Field("collectStoneEffectSpeed", &CollectStoneEffect::collectStoneEffectSpeed)
        .Field("speedIncrease", &CollectStoneEffect::speedIncrease);
}

void CollectStoneEffect::CreateEffect(const engine::Vector3& stonePos, engine::Image& imageStoneIcon) {
    transform().SetPosition(stonePos);
    targetIcon = &imageStoneIcon.gameObject();
    StartRoutine(Move());
}

engine::Vector3 CollectStoneEffect::TargetPosition() const {
    // Without a slot the target is the object's own position, so Move finds distance 0 and counts
    // as arrived at once.
    if (!targetIcon) return transform().position();
    auto* rect = targetIcon->GetComponent<engine::RectTransform>();
    engine::Camera* camera = engine::Camera::main();
    engine::Vector3 slot = targetIcon->transform().position();
    if (rect && camera) {
        engine::ScreenRect r = rect->GetScreenRect();
        // Uses the centre of the slot's rectangle: x 100 and width 40 give 120. The depth is then
        // set to 0, so the result lies at z -1 wherever the camera is.
        slot = camera->ScreenToWorldPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        slot.z = 0;
    }
    return slot + engine::Vector3(0, 0, IN_FRONT);
}

engine::Routine CollectStoneEffect::Move() {
    while (true) {
        engine::Vector3 target = TargetPosition();
        engine::Vector3 position = transform().position();
        if (glm::distance(position, target) <= AT_TARGET) break;
        // Scaled by frame time: at the default speed of 10 and 0.02 s a frame, the first step is
        // 0.2 units and the speed then rises by 0.4 to 10.4.
        transform().SetPosition(
            engine::math::MoveTowards(position, target, collectStoneEffectSpeed * engine::Time::deltaTime));
        collectStoneEffectSpeed += engine::Time::deltaTime * speedIncrease;
        co_await engine::NextFrame();
    }
    isArrived = true;
    // World-space sparks would be misplaced once read as local ones.
    if (psSparkTrail) {
        psSparkTrail->Clear();
        psSparkTrail->simulationSpace = engine::SimulationSpace::Local;
    }
    StartRoutine(StayInSlot());
}

// After the camera has moved for the frame.
engine::Routine CollectStoneEffect::StayInSlot() {
    // The routine ends by itself once the slot object is gone.
    while (targetIcon) {
        co_await engine::EndOfFrame();
        transform().SetPosition(TargetPosition());
    }
}

} // namespace UIs
