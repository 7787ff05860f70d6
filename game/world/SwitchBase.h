// What the floor switch and the switch volume share: their targets (each object's first ISwitch), the
// colliders they ignore, and the physics bodies that occupy them now. A target without an ISwitch is
// logged once at creation and left out.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/SwitchType.h"

#include <vector>

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace Game {

class ISwitch;

class SwitchBase : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> targetSwitches;
    std::vector<engine::Ref<engine::Collider>> triggerIgnoreList;
    SwitchType switchType = SwitchType::ON_OFF;
    int switchIndex = 0; // passed to every target with each command
    std::vector<engine::Ref<engine::Rigidbody>> childObjects;
    // The targets' switchable parts, held by reference so a destroyed target is skipped.
    std::vector<engine::Ref<engine::Component>> iSwitches;
    bool isTriggered = false; // switched on at least once

    void SetSwitches();
    // SwitchOnOff(isOn, switchIndex) on every target, in order.
    void SwitchesOnOff(bool isOn);

  protected:
    // The checks both kinds make first: no targets, a spent SINGLE switch, an ignored collider.
    bool IsIgnored(const engine::Collider& other) const;
    // False when the body was listed already (or is null).
    bool AddBody(engine::Rigidbody* body);
    void RemoveBody(engine::Rigidbody* body);
};

} // namespace Game
