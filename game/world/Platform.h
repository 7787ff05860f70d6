// Common base of the ground tiles a level is laid out from.
#pragma once
#include "engine/core/Behaviour.h"

namespace Game {

class Platform : public engine::Behaviour {
  public:
    ~Platform() override = 0;
};

} // namespace Game
