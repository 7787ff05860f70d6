// Looked up on whatever a hazard or projectile touches: the touched thing is killed.
#pragma once

namespace Game {

class IDeath {
  public:
    virtual ~IDeath() = default;
    virtual void Death() = 0;
};

} // namespace Game
