/*
 * Hands the world components to the registry, each under a text name. The list covers ground
 * tiles, roofs, switches, platforms, water, mud and boxes, and is one flat run of calls with no
 * conditions. Adding a component takes both its header above, since Register is given the class
 * itself as a template argument, and a line below.
 */
#include "game/world/WorldTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/world/Activator.h"
#include "game/world/Box.h"
#include "game/world/Box3D.h"
#include "game/world/BoxThrow.h"
#include "game/world/BoxYellow.h"
#include "game/world/DarkMud.h"
#include "game/world/FollowDarkMud.h"
#include "game/world/Gear.h"
#include "game/world/GroundBoxThrow.h"
#include "game/world/GroundDarkMud.h"
#include "game/world/GroundDeathCoulumn.h"
#include "game/world/GroundDeathSquare.h"
#include "game/world/GroundEmpty.h"
#include "game/world/GroundRobotThorn.h"
#include "game/world/GroundSaliva.h"
#include "game/world/GroundSpearGun.h"
#include "game/world/GroundStake.h"
#include "game/world/GroundSwitch.h"
#include "game/world/GroundWallGun.h"
#include "game/world/GroundWater.h"
#include "game/world/LineVibration.h"
#include "game/world/MovingPlatform.h"
#include "game/world/MovingPlatformAir.h"
#include "game/world/MovingPlatformAirStop.h"
#include "game/world/OnOffPlatform.h"
#include "game/world/OneTouchPlatform.h"
#include "game/world/Roof.h"
#include "game/world/SwitchTrigger.h"
#include "game/world/Water.h"
#include "game/world/WaterBig.h"

namespace Game {

// The names are plain strings, separate from the C++ identifiers, so renaming a class does not
// change the name it is registered under. Here each string equals its class name.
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
    // Its base SwitchBase is not registered here, as it only holds what the switches share;
    // SwitchTrigger's own Describe lists the inherited settings itself.
    registry.Register<SwitchTrigger>("SwitchTrigger");
    registry.Register<Activator>("Activator");
    registry.Register<Gear>("Gear");
    registry.Register<LineVibration>("LineVibration");
    registry.Register<GroundWater>("GroundWater");
    registry.Register<MovingPlatform>("MovingPlatform");
    registry.Register<MovingPlatformAir>("MovingPlatformAir");
    registry.Register<MovingPlatformAirStop>("MovingPlatformAirStop");
    registry.Register<OneTouchPlatform>("OneTouchPlatform");
    registry.Register<OnOffPlatform>("OnOffPlatform");
    registry.Register<Water>("Water");
    // Registered apart from Water: a WaterBig is not a Water but holds a reference to one, so a
    // rising pool uses both components.
    registry.Register<WaterBig>("WaterBig");
    registry.Register<DarkMud>("DarkMud");
    registry.Register<GroundDarkMud>("GroundDarkMud");
    registry.Register<FollowDarkMud>("FollowDarkMud");
    registry.Register<Box>("Box");
    registry.Register<Box3D>("Box3D");
    registry.Register<BoxThrow>("BoxThrow");
    registry.Register<BoxYellow>("BoxYellow");
}

} // namespace Game
