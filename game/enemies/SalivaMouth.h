// The saliva creature's mouth, a trigger volume: deadly to touch, and it catches the creature's gob when
// the gob falls back in after having left it once.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Saliva;

class SalivaMouth : public engine::Behaviour {
  public:
    engine::Ref<Saliva> saliva;
    bool IsMouthOpened = false; // the present gob has left the mouth: ready to catch it

    static void Describe(engine::TypeBuilder<SalivaMouth>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Game
