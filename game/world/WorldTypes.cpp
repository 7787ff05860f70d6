#include "game/world/WorldTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/Activator.h"
#include "game/world/Gear.h"
#include "game/world/GroundBoxThrow.h"
#include "game/world/GroundDeathCoulumn.h"
#include "game/world/GroundDeathSquare.h"
#include "game/world/GroundEmpty.h"
#include "game/world/GroundRobotThorn.h"
#include "game/world/GroundSaliva.h"
#include "game/world/GroundSpearGun.h"
#include "game/world/GroundStake.h"
#include "game/world/GroundSwitch.h"
#include "game/world/GroundWallGun.h"
#include "game/world/LineVibration.h"
#include "game/world/Roof.h"
#include "game/world/SwitchTrigger.h"

namespace Game {

void RegisterWorldTypes(engine::ComponentRegistry& registry) {
    registry.Register<GroundEmpty>("GroundEmpty");
    registry.Register<GroundStake>("GroundStake");
    registry.Register<GroundDeathCoulumn>("GroundDeathCoulumn");
    registry.Register<GroundSpearGun>("GroundSpearGun");
    registry.Register<GroundBoxThrow>("GroundBoxThrow");
    registry.Register<GroundSaliva>("GroundSaliva");
    registry.Register<GroundRobotThorn>("GroundRobotThorn");
    registry.Register<GroundWallGun>("GroundWallGun");
    registry.Register<GroundDeathSquare>("GroundDeathSquare");
    registry.Register<Roof>("Roof");
    registry.Register<GroundSwitch>("GroundSwitch");
    registry.Register<SwitchTrigger>("SwitchTrigger");
    registry.Register<Activator>("Activator");
    registry.Register<Gear>("Gear");
    registry.Register<LineVibration>("LineVibration");
}

} // namespace Game
