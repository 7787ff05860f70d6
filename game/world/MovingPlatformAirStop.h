// A trigger volume that halts, for the rest of the level, any floating platform that enters it.
#pragma once
#include "engine/core/Behaviour.h"

namespace Game {

class MovingPlatformAirStop : public engine::Behaviour {
  public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
