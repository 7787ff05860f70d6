// Looked up on whatever a hazard or projectile touches: the touched thing explodes.
#pragma once

namespace Game {

class IExplodable {
  public:
    virtual ~IExplodable() = default;
    virtual void Explode() = 0;
};

} // namespace Game
