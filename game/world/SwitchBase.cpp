/*
 * Resolves target objects into switchable parts, sends them on and off commands, and keeps the
 * list of occupying bodies. SetSwitches must run before any command, since SwitchesOnOff and
 * IsIgnored work from iSwitches; until then every collider is ignored. SwitchTrigger calls
 * IsIgnored first, then updates the list and decides when to switch.
 */
#include "game/world/SwitchBase.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ISwitch.h"

#include <algorithm>

namespace Game {

void SwitchBase::SetSwitches() {
    iSwitches.clear();
    for (auto& target : targetSwitches) {
        ISwitch* s = target ? target->GetComponentInChildren<ISwitch>() : nullptr;
        // The list holds Component references, not ISwitch, so the part is cast across here and
        // back again in SwitchesOnOff.
        if (s)
            iSwitches.emplace_back(dynamic_cast<engine::Component*>(s));
        else
            engine::Log::Warning("\"{}\": switch target \"{}\" has no switchable part", gameObject().name,
                                 target ? target->name : std::string("(none)"));
    }
}

void SwitchBase::SwitchesOnOff(bool isOn) {
    for (auto& part : iSwitches)
        if (part) dynamic_cast<ISwitch*>(part.get())->SwitchOnOff(isOn, switchIndex);
}

bool SwitchBase::IsIgnored(const engine::Collider& other) const {
    if (iSwitches.empty()) return true;
    if (switchType == SwitchType::SINGLE && isTriggered) return true;
    return std::any_of(triggerIgnoreList.begin(), triggerIgnoreList.end(),
                       [&](const engine::Ref<engine::Collider>& c) { return c.get() == &other; });
}

bool SwitchBase::AddBody(engine::Rigidbody* body) {
    if (!body) return false;
    for (auto& listed : childObjects)
        if (listed.get() == body) return false;
    childObjects.emplace_back(body);
    return true;
}

void SwitchBase::RemoveBody(engine::Rigidbody* body) {
    // Sweeps out references to destroyed bodies too, which would otherwise keep the list from
    // becoming empty.
    std::erase_if(childObjects,
                  [&](const engine::Ref<engine::Rigidbody>& b) { return !b || b.get() == body; });
}

} // namespace Game
