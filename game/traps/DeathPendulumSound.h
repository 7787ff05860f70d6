// The pendulum's audio source: sits on the head from the first frame, so the swing is heard where the
// weight is.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DeathPendulumSound : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> head;

    static void Describe(engine::TypeBuilder<DeathPendulumSound>& b);

    void Start() override;
};

} // namespace Game
