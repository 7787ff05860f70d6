/*
 * Supplies what sets this chaser apart: its track and speed, and what happens on contact. Start
 * records the home position, and a touch on something that can die kills it, shows the effect and
 * replaces the current movement with the trip to that position.
 */
#include "game/enemies/RobotThorn.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraShake.h"
#include "game/core/ExtMethods.h"
#include "game/core/IDeath.h"

namespace Game {

void RobotThorn::Describe(engine::TypeBuilder<RobotThorn>& b) {
    b.Field("prefabThornElectricEffect", &RobotThorn::prefabThornElectricEffect)
        .Field("pointR", &RobotThorn::pointR)
        .Field("pointL", &RobotThorn::pointL)
        .Field("moveSpeed", &RobotThorn::moveSpeed)
        .Field("pointRPos", &RobotThorn::pointRPos)
        .Field("pointLPos", &RobotThorn::pointLPos);
}

void RobotThorn::SetRobotThorn(engine::Vector3 rightPos, engine::Vector3 leftPos, float speed) {
    pointRPos = rightPos;
    pointLPos = leftPos;
    moveSpeed = speed;
}

void RobotThorn::Start() {
    startPos = transform().position();
    SetMoveTargets();
}

void RobotThorn::OnTriggerEnter(engine::Collider& other) {
    auto* target = other.gameObject().GetComponent<IDeath>();
    // Colliders without an IDeath on their own object leave the movement undisturbed.
    if (!target) return;
    target->Death();
    CreateElectricEffect();
    // Must come before the new Move: called after it, this would stop the way home as well.
    StopAllRoutines();
    corMove = StartRoutine(Move(startPos));
}

void RobotThorn::CreateElectricEffect() {
    CameraControl::CameraShake::Instance()->CreateShake(SHAKE_POWER, SHAKE_DURATION, true);
    ExtMethods::CreateEffect(prefabThornElectricEffect, transform().position(), EFFECT_LIFETIME);
}

} // namespace Game
