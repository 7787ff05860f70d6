/*
 * Turns contacts with its volume into on and off commands for the targets. Enter and exit pass
 * through IsIgnored, then either take the camera path, which sends the command directly, or update
 * childObjects and switch by whether it is empty. Awake resolves the targets first, because
 * without them each contact is ignored.
 */
#include "game/world/SwitchTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace Game {

void SwitchTrigger::Describe(engine::TypeBuilder<SwitchTrigger>& b) {
    b.Field("targetSwitches", &SwitchTrigger::targetSwitches)
        .Field("triggerIgnoreList", &SwitchTrigger::triggerIgnoreList)
        .Field("switchType", &SwitchTrigger::switchType)
        .Field("changeTriggerSizeAtStart", &SwitchTrigger::changeTriggerSizeAtStart)
        .Field("camTriggerCenter", &SwitchTrigger::camTriggerCenter)
        .Field("camTriggerSize", &SwitchTrigger::camTriggerSize)
        .Field("isOnlyNorix", &SwitchTrigger::isOnlyNorix)
        .Field("switchIndex", &SwitchTrigger::switchIndex);
}

void SwitchTrigger::Awake() {
    SetSwitches();
}

void SwitchTrigger::Start() {
    if (switchType == SwitchType::CAMERA_VISIBLE && changeTriggerSizeAtStart) SetCameraTriggerArea();
}

void SwitchTrigger::SetCameraTriggerArea() {
    auto* box = GetComponent<engine::BoxCollider>();
    if (!box) return;
    box->SetSize(camTriggerSize);
    box->SetCenter(camTriggerCenter);
}

void SwitchTrigger::OnTriggerEnter(engine::Collider& other) {
    if (IsIgnored(other) || other.gameObject().CompareTag("Ground Check")) return;
    if (switchType == SwitchType::CAMERA_VISIBLE && other.gameObject().CompareTag("MainCamera")) {
        // The camera is not listed as an occupant and does not set isTriggered.
        SwitchesOnOff(true);
        return;
    }
    AddBody(Occupant(other));
    if (childObjects.empty()) return;
    SwitchesOnOff(true);
    // For SINGLE this makes IsIgnored reject later contacts, exits included, so no off command
    // follows.
    isTriggered = true;
}

void SwitchTrigger::OnTriggerExit(engine::Collider& other) {
    if (IsIgnored(other) || other.gameObject().CompareTag("Ground Check")) return;
    bool isCamera = switchType == SwitchType::CAMERA_VISIBLE && other.gameObject().CompareTag("MainCamera");
    if (!isCamera) {
        RemoveBody(Occupant(other));
        // With two bodies inside, the first to leave ends here; the second empties the list and
        // switches off.
        if (!childObjects.empty()) return;
    }
    SwitchesOnOff(false);
}

// With isOnlyNorix the search starts at the parent of the tagged collider object; without the tag
// or a parent the result is null, which AddBody refuses.
engine::Rigidbody* SwitchTrigger::Occupant(engine::Collider& other) const {
    if (!isOnlyNorix) return other.attachedRigidbody();
    if (!other.gameObject().CompareTag("Norix")) return nullptr;
    engine::Transform* parent = other.transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<engine::Rigidbody>() : nullptr;
}

} // namespace Game
