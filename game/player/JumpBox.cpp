/*
 * Sets Movement::PowerJump when the foot sensor enters and puts it back to 1 on leaving;
 * Movement::Jump multiplies its take-off speed by it.
 */
#include "game/player/JumpBox.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/Movement.h"

namespace Game {

void JumpBox::Describe(engine::TypeBuilder<JumpBox>& b) {
    b.Field("powerJump", &JumpBox::powerJump);
}

void JumpBox::OnTriggerEnter(engine::Collider& other) {
    SetPowerJump(other, powerJump);
}

void JumpBox::OnTriggerExit(engine::Collider& other) {
    SetPowerJump(other, 1);
}

void JumpBox::SetPowerJump(engine::Collider& other, float power) {
    if (!other.CompareTag("Ground Check")) return;
    // The sensor is a child of the player, so Movement is looked for on its direct parent.
    engine::Transform* root = other.transform().parent();
    if (!root) return;
    if (auto* movement = root->gameObject().GetComponent<Movement>()) movement->PowerJump = power;
}

} // namespace Game
