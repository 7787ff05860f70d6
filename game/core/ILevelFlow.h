// What the player asks of the level flow when he is created: whether he replaces a player who died
// (a continue) and which way the scene has players face. The game control object implements it.
#pragma once
#include "game/core/Directions.h"

namespace Game {

class ILevelFlow {
  public:
    virtual ~ILevelFlow() = default;
    virtual bool IsNorixRecreate() const = 0;
    virtual Constants::Directions CreateDirection() const = 0;
};

} // namespace Game
