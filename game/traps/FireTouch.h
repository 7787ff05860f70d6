// Touch hazard: whatever enters this trigger volume and carries an IOnFire on its own object is told so
// (it catches fire). Every fresh entry calls again.
#pragma once
#include "engine/core/Behaviour.h"

namespace Game {

class FireTouch : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
