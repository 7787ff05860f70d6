// The door's inner volume: entering it while the door is open completes the level, once per scene.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace Game {

class LevelExit;

class LevelExitTrigger : public engine::Behaviour {
  public:
    engine::Ref<LevelExit> levelExit;
    bool isTriggered = false; // fired; it fires once per scene
    bool IsDoorOpen = false;

    static void Describe(engine::TypeBuilder<LevelExitTrigger>& b);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
