// An eye that looks the way its owner faces: Movement tells Norix's own eye when he turns.
#pragma once
#include "game/core/Directions.h"

namespace Game {

class IEye {
  public:
    virtual ~IEye() = default;
    virtual void Turn(Constants::Directions direction) = 0;
};

} // namespace Game
