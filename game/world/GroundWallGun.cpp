/*
 * Registers the tile's parts, its measures and the wall gun's settings with the type builder, so
 * they can be reached by name. The tile adds no start-up or per-frame work of its own.
 */
#include "game/world/GroundWallGun.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundWallGun::Describe(engine::TypeBuilder<GroundWallGun>& b) {
    // Each string spells its member exactly, "Lenght" included. Renaming a member changes only the
    // pointer beside it: the registered name stays as it was until the string is edited too.
    b.Field("wallGun", &GroundWallGun::wallGun)
        .Field("wallGunTargetBoard", &GroundWallGun::wallGunTargetBoard)
        .Field("wallGunBodyHead", &GroundWallGun::wallGunBodyHead)
        .Field("wallGunBodyBack", &GroundWallGun::wallGunBodyBack)
        .Field("groundIn", &GroundWallGun::groundIn)
        .Field("groundCenter", &GroundWallGun::groundCenter)
        .Field("groundOut", &GroundWallGun::groundOut)
        .Field("inLenght", &GroundWallGun::inLenght)
        .Field("outLenght", &GroundWallGun::outLenght)
        .Field("inOutLenghtMin", &GroundWallGun::inOutLenghtMin)
        .Field("inOutLenghtMax", &GroundWallGun::inOutLenghtMax)
        .Field("centerLenght", &GroundWallGun::centerLenght)
        .Field("centerLenghtMin", &GroundWallGun::centerLenghtMin)
        .Field("centerLenghtMax", &GroundWallGun::centerLenghtMax)
        .Field("centerDepth", &GroundWallGun::centerDepth)
        .Field("wallGunBulletSpeed", &GroundWallGun::wallGunBulletSpeed)
        .Field("wallGunRepeatTime", &GroundWallGun::wallGunRepeatTime)
        .Field("wallGunTargetDirection", &GroundWallGun::wallGunTargetDirection);
}

} // namespace Game
