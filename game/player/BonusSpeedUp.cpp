/*
 * Passes the speed-up switch to Norix's Movement and BodyControl together; each is tested on its
 * own, so a missing one does not block the other.
 */
#include "game/player/BonusSpeedUp.h"

#include "engine/core/ComponentRegistry.h"
#include "game/player/BodyControl.h"
#include "game/player/Movement.h"
#include "game/player/Norix.h"

namespace Game {

void BonusSpeedUp::Describe(engine::TypeBuilder<BonusSpeedUp>& b) {
    DescribeBonus(b);
}

void BonusSpeedUp::SetNorixSpeedUp(Norix& norix, bool isSpeedUp) {
    if (norix.movement) norix.movement->SetSpeedUp(isSpeedUp);
    if (norix.bodyControl) norix.bodyControl->SetSpeedUpEffect(isSpeedUp);
}

} // namespace Game
