// Common base of the ground tiles a level is laid out from; the authoring fields they share are in
// GroundBlock.
#pragma once
#include "engine/core/Behaviour.h"
#include "game/world/GroundBlock.h"

namespace Game {

class Platform : public engine::Behaviour, public GroundBlock {
  public:
    ~Platform() override = 0;
};

} // namespace Game
