// A ceiling piece, optionally hung with stakes; inert data once loaded.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/GroundBlock.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Roof : public engine::Behaviour, public GroundBlock {
  public:
    engine::TemplateRef prefabRoofStake;
    bool isStakeEnable = false;
    bool isFullStake = false;
    int stakeLenght = 1;
    engine::Ref<engine::GameObject> parentStakes;

    static void Describe(engine::TypeBuilder<Roof>& b);
};

} // namespace Game
