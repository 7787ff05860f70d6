// Touch hazard: whatever enters this trigger volume and carries an IDestructable on its own object is told so
// (it breaks). Every fresh entry calls again.
#pragma once
#include "engine/core/Behaviour.h"

namespace Game {

class DestructTouch : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
