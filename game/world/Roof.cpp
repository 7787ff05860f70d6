#include "game/world/Roof.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void Roof::Describe(engine::TypeBuilder<Roof>& b) {
    b.Field("prefabRoofStake", &Roof::prefabRoofStake)
        .Field("groundCore", &Roof::groundCore)
        .Field("groundHeight", &Roof::groundHeight)
        .Field("groundLenght", &Roof::groundLenght)
        .Field("isStakeEnable", &Roof::isStakeEnable)
        .Field("isFullStake", &Roof::isFullStake)
        .Field("stakeLenght", &Roof::stakeLenght)
        .Field("parentStakes", &Roof::parentStakes);
}

} // namespace Game
