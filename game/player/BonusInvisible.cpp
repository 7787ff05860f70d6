/*
 * Turns invisibility on or off for BonusPickup, which calls the switch at collection and when a
 * timed bonus ends.
 */
#include "game/player/BonusInvisible.h"

#include "engine/core/ComponentRegistry.h"
#include "game/player/Norix.h"

namespace Game {

void BonusInvisible::Describe(engine::TypeBuilder<BonusInvisible>& b) {
    DescribeBonus(b);
}

void BonusInvisible::SetNorixInvisible(Norix& norix, bool isInvisible) {
    norix.SetInvisible(isInvisible);
}

} // namespace Game
