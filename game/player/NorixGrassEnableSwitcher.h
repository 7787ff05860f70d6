// A level trigger that switches hiding in grass on or off from where the player passes it: for the
// player passing and for every player created later in the scene.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class NorixGrassEnableSwitcher : public engine::Behaviour {
  public:
    bool isGrassEnable = false;

    static void Describe(engine::TypeBuilder<NorixGrassEnableSwitcher>& b);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
