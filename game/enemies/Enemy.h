// Marker base of every enemy; the level's test switch finds and removes them through it.
#pragma once
#include "engine/core/Behaviour.h"

namespace Game {

class Enemy : public engine::Behaviour {
  public:
    ~Enemy() override = 0;
};

} // namespace Game
