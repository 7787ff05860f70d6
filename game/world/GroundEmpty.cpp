#include "game/world/GroundEmpty.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundEmpty::Describe(engine::TypeBuilder<GroundEmpty>& b) {
    b.Field("prefabGroundCore", &GroundEmpty::prefabGroundCore)
        .Field("prefabStake", &GroundEmpty::prefabStake)
        .Field("groundCore", &GroundEmpty::groundCore)
        .Field("isHideAreaEnable", &GroundEmpty::isHideAreaEnable)
        .Field("groundHideArea", &GroundEmpty::groundHideArea)
        .Field("isFullStake", &GroundEmpty::isFullStake)
        .Field("isGroundAir", &GroundEmpty::isGroundAir)
        .Field("groundHeight", &GroundEmpty::groundHeight)
        .Field("groundLenght", &GroundEmpty::groundLenght)
        .Field("hideAreaLenght", &GroundEmpty::hideAreaLenght)
        .Field("hideAreaStartPosition", &GroundEmpty::hideAreaStartPosition)
        .Field("fullStakeParent", &GroundEmpty::fullStakeParent);
}

} // namespace Game
