// Touch hazard: whatever enters this trigger volume and carries an IDeath on its own object is told so
// (it is killed). Every fresh entry calls again.
#pragma once
#include "engine/core/Behaviour.h"

namespace Game {

class DeathTouch : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
