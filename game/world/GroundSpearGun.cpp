/*
 * Binds the spear gun tile's fields to their level-file keys; the tile adds no other code of its
 * own.
 */
#include "game/world/GroundSpearGun.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundSpearGun::Describe(engine::TypeBuilder<GroundSpearGun>& b) {
    // Binds groundCore and groundHeight; the mask 3 leaves out LENGTH (4), so groundLenght gets no
    // key here.
    DescribeGround(b, CORE | HEIGHT);
    // heights, delays, durations and bulletSpeeds default to three entries each and share their
    // index with spearGuns, so adding or removing a gun means editing every one of these lists at
    // the same position.
    b.Field("prefabSpearGun", &GroundSpearGun::prefabSpearGun)
        .Field("spearGunCount", &GroundSpearGun::spearGunCount)
        .Field("parentSpearGun", &GroundSpearGun::parentSpearGun)
        .Field("spearGuns", &GroundSpearGun::spearGuns)
        .Field("heights", &GroundSpearGun::heights)
        .Field("delays", &GroundSpearGun::delays)
        .Field("durations", &GroundSpearGun::durations)
        .Field("bulletSpeeds", &GroundSpearGun::bulletSpeeds)
        .Field("spearGunDurationMin", &GroundSpearGun::spearGunDurationMin)
        .Field("spearGunDurationMax", &GroundSpearGun::spearGunDurationMax)
        .Field("spearGunBulletSpeedMin", &GroundSpearGun::spearGunBulletSpeedMin)
        .Field("spearGunBulletSpeedMax", &GroundSpearGun::spearGunBulletSpeedMax)
        .Field("createHeightMin", &GroundSpearGun::createHeightMin)
        .Field("createHeightMax", &GroundSpearGun::createHeightMax)
        .Field("spearGunDelayMax", &GroundSpearGun::spearGunDelayMax);
}

} // namespace Game
