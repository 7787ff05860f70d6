// A trigger volume placed in some levels; it only knows the scene's level flow.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game {

class GameControl;

class LastSafeArea : public engine::Behaviour {
  public:
    engine::Ref<GameControl> gameControl;

    void Awake() override;
};

} // namespace Game
