// Looked up on whatever a hazard or projectile touches: the touched thing breaks.
#pragma once

namespace Game {

class IDestructable {
  public:
    virtual ~IDestructable() = default;
    virtual void Destruct() = 0;
};

} // namespace Game
