/*
 * Works a pressure switch from the bodies resting on it. OnTriggerEnter and OnTriggerExit resolve
 * each collider to a Rigidbody and add it to or remove it from the tracked bodies; childObjects
 * being empty or not then decides the state of the targets and the lamp. Awake fetches the audio
 * source and sets up the switches, and Start reads the sound setting and gives the lamp its first
 * look.
 */
#include "game/world/GroundSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/persistence/DefaultDataControl.h"

namespace Game {

void GroundSwitch::Describe(engine::TypeBuilder<GroundSwitch>& b) {
    b.Field("targetSwitches", &GroundSwitch::targetSwitches)
        .Field("triggerIgnoreList", &GroundSwitch::triggerIgnoreList)
        .Field("switchLight", &GroundSwitch::switchLight)
        .Field("switchType", &GroundSwitch::switchType)
        .Field("switchIndex", &GroundSwitch::switchIndex)
        .Field("clips", &GroundSwitch::clips);
}

void GroundSwitch::Awake() {
    audio = GetComponent<engine::AudioSource>();
    SetSwitches();
}

void GroundSwitch::Start() {
    // Read once, so a later change of the setting does not reach this switch.
    isSoundOn = Tarn::DefaultDataControl::Instance()->IsSoundOn();
    if (!Lamp()) return;
    // Has to come before SetLightColor, which turns the lamp back on for ALWAYS_ON.
    SetLight(false);
    SetLightColor();
}

void GroundSwitch::SetLightColor() {
    engine::MeshRenderer* lamp = Lamp();
    if (!lamp) return;
    switch (switchType) {
    case SwitchType::ON_OFF:
        lamp->material.emissionColor = ON_OFF_COLOR;
        break;
    case SwitchType::SINGLE:
        lamp->material.emissionColor = SINGLE_COLOR;
        break;
    case SwitchType::ALWAYS_ON:
        lamp->material.emissionColor = ALWAYS_ON_COLOR;
        SetLight(true);
        break;
    // Keeps the emission colour the lamp's material already has.
    case SwitchType::CAMERA_VISIBLE:
        break;
    }
}

bool GroundSwitch::IsLightOn() const {
    engine::MeshRenderer* lamp = Lamp();
    return lamp && lamp->material.emission;
}

void GroundSwitch::OnTriggerEnter(engine::Collider& other) {
    // Colliders tagged "Norix" do not press the switch themselves; one tagged "Ground Check" does,
    // on behalf of the body above it.
    if (IsIgnored(other) || other.gameObject().CompareTag("Norix")) return;
    AddBody(PressingBody(other));
    // Still empty when no body was taken on, for example because none was found for the collider.
    if (childObjects.empty()) return;
    SwitchesOnOff(true);
    SetLight(true);
    isTriggered = true;
    // Only the first body makes a sound: when a second one joins, the count is 2 and the press
    // stays silent.
    if (childObjects.size() == 1 && (switchType == SwitchType::ON_OFF || switchType == SwitchType::SINGLE))
        PlayClip(0);
}

void GroundSwitch::OnTriggerExit(engine::Collider& other) {
    if (IsIgnored(other) || other.gameObject().CompareTag("Norix")) return;
    RemoveBody(PressingBody(other));
    // The switch holds until the last body has left: with two on it, the first to leave changes
    // nothing.
    if (!childObjects.empty()) return;
    SwitchesOnOff(false);
    SetLight(false);
    if (switchType == SwitchType::ON_OFF) PlayClip(1);
}

engine::MeshRenderer* GroundSwitch::Lamp() const {
    return switchLight ? switchLight->GetComponent<engine::MeshRenderer>() : nullptr;
}

void GroundSwitch::SetLight(bool isOn) {
    if (engine::MeshRenderer* lamp = Lamp()) lamp->material.emission = isOn;
}

void GroundSwitch::PlayClip(size_t index) {
    // A switch with fewer clips than the index asks for just stays silent.
    if (!audio || !isSoundOn || index >= clips.size()) return;
    audio->PlayOneShot(clips[index]);
}

// Enter and exit must resolve a collider the same way, or the body added on entry would not be the
// one removed on exit. The result may be null.
engine::Rigidbody* GroundSwitch::PressingBody(engine::Collider& other) {
    if (other.gameObject().CompareTag("Ground Check")) {
        engine::Transform* parent = other.transform().parent();
        // The search begins at the parent, so a Rigidbody on the check object itself is passed
        // over.
        return parent ? parent->gameObject().GetComponentInParent<engine::Rigidbody>() : nullptr;
    }
    return other.attachedRigidbody();
}

} // namespace Game
