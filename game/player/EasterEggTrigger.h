// A hidden spot: the first time Norix's body passes through it, it is marked found and reported to
// analytics; later passes do nothing.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class EasterEggTrigger : public engine::Behaviour {
  public:
    bool isTriggered = false;

    static void Describe(engine::TypeBuilder<EasterEggTrigger>& b);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
