/*
 * Binds the plain ground tile's fields to their level-file keys and does nothing else.
 */
#include "game/world/GroundEmpty.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundEmpty::Describe(engine::TypeBuilder<GroundEmpty>& b) {
    // With all three keys bound, the constructor's groundLenght of 3 is just a default that level
    // data can replace.
    DescribeGround(b, CORE | HEIGHT | LENGTH);
    b.Field("prefabGroundCore", &GroundEmpty::prefabGroundCore)
        .Field("prefabStake", &GroundEmpty::prefabStake)
        .Field("isHideAreaEnable", &GroundEmpty::isHideAreaEnable)
        .Field("groundHideArea", &GroundEmpty::groundHideArea)
        .Field("isFullStake", &GroundEmpty::isFullStake)
        .Field("isGroundAir", &GroundEmpty::isGroundAir)
        .Field("hideAreaLenght", &GroundEmpty::hideAreaLenght)
        .Field("hideAreaStartPosition", &GroundEmpty::hideAreaStartPosition)
        .Field("fullStakeParent", &GroundEmpty::fullStakeParent);
}

} // namespace Game
