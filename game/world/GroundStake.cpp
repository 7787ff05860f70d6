/*
 * Binds the stake tile's fields to their level-file keys and does nothing else.
 */
#include "game/world/GroundStake.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundStake::Describe(engine::TypeBuilder<GroundStake>& b) {
    // groundLenght gets no key here; the lengths bound below belong to the stake rows, not to the
    // tile.
    DescribeGround(b, CORE | HEIGHT);
    b.Field("prefabStake", &GroundStake::prefabStake)
        .Field("stakeType", &GroundStake::stakeType)
        .Field("stakeCount", &GroundStake::stakeCount)
        .Field("parentStakes", &GroundStake::parentStakes)
        .Field("stakeLenghts", &GroundStake::stakeLenghts)
        .Field("staticTypeLenghtMin", &GroundStake::staticTypeLenghtMin)
        .Field("staticTypeLenghtMax", &GroundStake::staticTypeLenghtMax)
        .Field("autoHideTypeLenghtMin", &GroundStake::autoHideTypeLenghtMin)
        .Field("autoHideTypeLenghtMax", &GroundStake::autoHideTypeLenghtMax);
}

} // namespace Game
