/*
 * Lists a roof's data fields by name: first the shared ground fields picked by three flags, then
 * its own five stake settings.
 */
#include "game/world/Roof.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void Roof::Describe(engine::TypeBuilder<Roof>& b) {
    DescribeGround(b, CORE | HEIGHT | LENGTH);
    b.Field("prefabRoofStake", &Roof::prefabRoofStake)
        .Field("isStakeEnable", &Roof::isStakeEnable)
        .Field("isFullStake", &Roof::isFullStake)
        .Field("stakeLenght", &Roof::stakeLenght)
        .Field("parentStakes", &Roof::parentStakes);
}

} // namespace Game
