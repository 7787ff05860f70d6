/*
 * Ties each player component type to the text name under which the registry knows it. The types
 * share no state here, and the one function does its work in a single pass over the registry it is
 * given.
 */
#include "game/player/PlayerTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/player/BodyControl.h"
#include "game/player/BonusInvisible.h"
#include "game/player/BonusSpeedUp.h"
#include "game/player/CornerHideControl.h"
#include "game/player/EasterEggTrigger.h"
#include "game/player/GroundCheck.h"
#include "game/player/InputControl.h"
#include "game/player/JumpBox.h"
#include "game/player/KeyboardControl.h"
#include "game/player/MobileDragTreshold.h"
#include "game/player/Movement.h"
#include "game/player/Norix.h"
#include "game/player/NorixCounter.h"
#include "game/player/NorixGrassEnableSwitcher.h"
#include "game/player/SwipeControl.h"

namespace Game {

// The names are plain strings, so the compiler does not check them against the classes: renaming a
// class leaves its registered name as it was until the string is edited too. A new component of
// this group needs its header included above and its own line here.
void RegisterPlayerTypes(engine::ComponentRegistry& registry) {
    registry.Register<Norix>("Norix");
    registry.Register<Movement>("Movement");
    registry.Register<GroundCheck>("GroundCheck");
    registry.Register<InputControl>("InputControl");
    registry.Register<SwipeControl>("SwipeControl");
    registry.Register<MobileDragTreshold>("MobileDragTreshold");
    registry.Register<BodyControl>("BodyControl");
    registry.Register<CornerHideControl>("CornerHideControl");
    registry.Register<NorixGrassEnableSwitcher>("NorixGrassEnableSwitcher");
    registry.Register<KeyboardControl>("KeyboardControl");
    registry.Register<BonusInvisible>("BonusInvisible");
    registry.Register<BonusSpeedUp>("BonusSpeedUp");
    registry.Register<JumpBox>("JumpBox");
    registry.Register<EasterEggTrigger>("EasterEggTrigger");
    registry.Register<NorixCounter>("NorixCounter");
}

} // namespace Game
