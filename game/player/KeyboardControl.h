// Desktop convenience: arrows or A/D run, space jumps. It presses the commands exactly as the on-screen
// buttons do (run every frame while held, jump once per press, stop on releasing either direction), so
// the command gate and death apply to it alike.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class InputControl;

class KeyboardControl : public engine::Behaviour {
  public:
    engine::Ref<InputControl> inputControl; // on the same object
    bool isMoveLeft = false;
    bool isMoveRight = false;

    void Awake() override;
    void Update() override;

  private:
    void ReadKeys();
};

} // namespace Game
