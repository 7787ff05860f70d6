// A jump pad: while Norix's foot sensor is on it his jumps are powerJump times as strong; leaving any
// pad sets them back to normal.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class JumpBox : public engine::Behaviour {
  public:
    float powerJump = 1.5f;

    static void Describe(engine::TypeBuilder<JumpBox>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    void SetPowerJump(engine::Collider& other, float power);
};

} // namespace Game
