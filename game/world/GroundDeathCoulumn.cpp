/*
 * Binds the death column tile's fields to their level-file keys; the tile adds no other code of
 * its own.
 */
#include "game/world/GroundDeathCoulumn.h"

#include "engine/core/ComponentRegistry.h"

namespace Game {

void GroundDeathCoulumn::Describe(engine::TypeBuilder<GroundDeathCoulumn>& b) {
    // CORE | HEIGHT is 3, and 3 & LENGTH (4) is 0, so groundLenght gets no key here.
    DescribeGround(b, CORE | HEIGHT);
    // The key strings, odd spellings such as "deathCoulumns" and "lenghts" included, have to match
    // the level files; a member can be renamed freely, but its key cannot. The heights, lenghts,
    // waitTimes, deathSpeeds and backSpeeds lists are matched to deathCoulumns by index, so they
    // must keep the same order and count.
    b.Field("prefabDeathCoulumn", &GroundDeathCoulumn::prefabDeathCoulumn)
        .Field("deathCoulumnCount", &GroundDeathCoulumn::deathCoulumnCount)
        .Field("parentDeathCoulumns", &GroundDeathCoulumn::parentDeathCoulumns)
        .Field("deathCoulumns", &GroundDeathCoulumn::deathCoulumns)
        .Field("heights", &GroundDeathCoulumn::heights)
        .Field("lenghts", &GroundDeathCoulumn::lenghts)
        .Field("waitTimes", &GroundDeathCoulumn::waitTimes)
        .Field("deathSpeeds", &GroundDeathCoulumn::deathSpeeds)
        .Field("backSpeeds", &GroundDeathCoulumn::backSpeeds)
        .Field("createHeightMin", &GroundDeathCoulumn::createHeightMin)
        .Field("createHeightMax", &GroundDeathCoulumn::createHeightMax)
        .Field("lenghtMin", &GroundDeathCoulumn::lenghtMin)
        .Field("lenghtMax", &GroundDeathCoulumn::lenghtMax)
        .Field("waitTimeMin", &GroundDeathCoulumn::waitTimeMin)
        .Field("waitTimeMax", &GroundDeathCoulumn::waitTimeMax)
        .Field("deathSpeedMin", &GroundDeathCoulumn::deathSpeedMin)
        .Field("deathSpeedMax", &GroundDeathCoulumn::deathSpeedMax)
        .Field("backSpeedMin", &GroundDeathCoulumn::backSpeedMin)
        .Field("backSpeedMax", &GroundDeathCoulumn::backSpeedMax);
}

} // namespace Game
