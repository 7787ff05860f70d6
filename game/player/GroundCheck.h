// The player's foot sensor: a trigger under the cube that tells Movement whether it stands on anything.
// Objects tagged "Ground Check Free" are invisible to it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Movement;

class GroundCheck : public engine::Behaviour {
  public:
    engine::Ref<Movement> movement;
    std::vector<engine::Ref<engine::GameObject>> touchList; // objects the sensor touches now

    static void Describe(engine::TypeBuilder<GroundCheck>& b);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Game
