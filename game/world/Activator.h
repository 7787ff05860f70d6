// A one-shot trigger: when its condition is met (any listed object, every listed object, or Norix
// entering it) it waits `delay` seconds, switches its targets active (or inactive) and leaves play. A
// continue from a checkpoint taken before it fired puts it back armed, its targets as they were.
#pragma once
#include "engine/core/Routine.h"
#include "game/core/Saveable.h"
#include "game/world/ActivateCondition.h"

#include <vector>

namespace Game {

class Activator : public Saveable {
  public:
    ActivateCondition activateCondition = ActivateCondition::ANY;
    std::vector<engine::Ref<engine::GameObject>> triggerObjects;
    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    float delay = 0;      // seconds between the condition and the switching
    bool activate = true; // true: targets are made active; false: inactive
    std::vector<engine::Ref<engine::GameObject>> triggeredObjects;
    bool isActivated = false;

    static void Describe(engine::TypeBuilder<Activator>& b);

    void OnTriggerEnter(engine::Collider& other) override;

    void ActivateAll(engine::GameObject& entered);
    void ActivateAny(engine::GameObject& entered);
    void ActivateNorix(engine::GameObject& entered);
    bool IsObjectOnTrigerList(const engine::GameObject& entered) const;
    engine::Routine ActivateObjects();

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override;
};

} // namespace Game
