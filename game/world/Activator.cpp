/*
 * Sends each trigger entry, by activateCondition, to one of three checks that end in the same
 * routine, ActivateObjects. That routine waits, switches the targets and then calls RemoveObject.
 * Between entries triggeredObjects keeps the progress of the ALL condition; LoadObjectSelf clears
 * it and sets the targets to the opposite of `activate`.
 */
#include "game/world/Activator.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace Game {

namespace {
// Matches by address, so an empty reference in the list matches nothing.
bool Holds(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject& go) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::Ref<engine::GameObject>& r) { return r.get() == &go; });
}
} // namespace

void Activator::Describe(engine::TypeBuilder<Activator>& b) {
    DescribeSaveable(b);
    b.Field("activateCondition", &Activator::activateCondition)
        .Field("triggerObjects", &Activator::triggerObjects)
        .Field("targetObjects", &Activator::targetObjects)
        .Field("delay", &Activator::delay)
        .Field("activate", &Activator::activate);
}

void Activator::OnTriggerEnter(engine::Collider& other) {
    if (isActivated) return;
    engine::GameObject& entered = other.gameObject();
    switch (activateCondition) {
    case ActivateCondition::ANY:
        ActivateAny(entered);
        break;
    case ActivateCondition::ALL:
        ActivateAll(entered);
        break;
    case ActivateCondition::NORIX:
        ActivateNorix(entered);
        break;
    }
}

void Activator::ActivateAll(engine::GameObject& entered) {
    if (!IsObjectOnTrigerList(entered)) return;
    // An object that leaves and enters again counts once: with three listed, entries A, A, B make
    // two, and the activator still waits for the third.
    if (!Holds(triggeredObjects, entered)) triggeredObjects.emplace_back(&entered);
    if (triggeredObjects.size() == triggerObjects.size()) StartRoutine(ActivateObjects());
}

void Activator::ActivateAny(engine::GameObject& entered) {
    if (IsObjectOnTrigerList(entered)) StartRoutine(ActivateObjects());
}

void Activator::ActivateNorix(engine::GameObject& entered) {
    if (entered.CompareTag("Norix")) StartRoutine(ActivateObjects());
}

bool Activator::IsObjectOnTrigerList(const engine::GameObject& entered) const {
    return Holds(triggerObjects, entered);
}

engine::Routine Activator::ActivateObjects() {
    // The targets are looked at after the wait, so one destroyed in the meantime is skipped by the
    // null test below.
    co_await engine::Seconds(delay);
    // Without targets there is nothing to fire: it stays in play.
    if (targetObjects.empty()) co_return;
    for (auto& target : targetObjects)
        if (target) target->SetActive(activate);
    isActivated = activate;
    RemoveObject();
}

void Activator::LoadObjectSelf() {
    // Without this an ALL activator would go on counting entries made before the continue.
    triggeredObjects.clear();
    for (auto& target : targetObjects)
        if (target) target->SetActive(!activate);
    isActivated = !activate;
}

} // namespace Game
