// A checkpoint: whatever enters its volume records the return position and the level's state. The
// level's collision layers decide what can reach it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace Game {

class LevelSaveControl;

class SavePoint : public engine::Behaviour {
  public:
    static constexpr float NORIX_HEIGHT_ABOVE = 1.5f; // the player returns this far above the point

    engine::Ref<LevelSaveControl> levelSaveControl;
    bool IsTriggered = false; // this is the active checkpoint

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
