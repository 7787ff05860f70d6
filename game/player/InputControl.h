// The player's command gate: run and jump commands from the buttons, swipes and keys pass on to Movement
// unless control is disabled (death, cut scenes). Stopping always passes.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Movement;

class InputControl : public engine::Behaviour {
  public:
    engine::Ref<Movement> movement;
    bool IsDisableControl = false;

    static void Describe(engine::TypeBuilder<InputControl>& b);

    void Awake() override;
    // Takes over the movement buttons: every new player registers itself.
    void Start() override;

    void MoveRight();
    void MoveLeft();
    void Jump();
    void MoveStop();
    void SetDisableControl(bool isDisable);
    void EnableControl();
};

} // namespace Game
