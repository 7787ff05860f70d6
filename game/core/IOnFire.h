// Looked up on whatever a hazard or projectile touches: the touched thing catches fire.
#pragma once

namespace Game {

class IOnFire {
  public:
    virtual ~IOnFire() = default;
    virtual void Fire() = 0;
};

} // namespace Game
