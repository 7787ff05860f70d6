// A tall gate past a cave trap: the first thing through it makes the trap's next strike its last, when
// the trap was placed to lock on passing. It never resets.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class CaveTrap;

class CaveTrapLock : public engine::Behaviour {
  public:
    engine::Ref<CaveTrap> caveTrap;
    int ParentGroundCreateIndex = 0;
    bool IsLockedTrap = false;

    static void Describe(engine::TypeBuilder<CaveTrapLock>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    bool IsTriggered() const { return isTriggered; }

  private:
    bool isTriggered = false;
};

} // namespace Game
