/*
 * Enters nine game-flow and level component classes in the given registry, each under its own
 * class name as the string.
 */
#include "game/core/GameCoreTypes.h"

#include "game/core/GameControl.h"
#include "game/core/LastSafeArea.h"
#include "game/core/LevelCreator.h"
#include "game/core/LevelExit.h"
#include "game/core/LevelExitTrigger.h"
#include "game/core/LevelInfo.h"
#include "game/core/LevelSaveControl.h"
#include "game/core/SavePoint.h"
#include "game/core/StartControl.h"

namespace Game {

// Each line pairs a type with its name by hand, so renaming a class does not change its registered
// string; a new component needs its include and a line here.
void RegisterGameCoreTypes(engine::ComponentRegistry& registry) {
    registry.Register<GameControl>("GameControl");
    registry.Register<StartControl>("StartControl");
    registry.Register<LevelCreator>("LevelCreator");
    registry.Register<LevelInfo>("LevelInfo");
    registry.Register<LevelSaveControl>("LevelSaveControl");
    registry.Register<LevelExit>("LevelExit");
    registry.Register<LevelExitTrigger>("LevelExitTrigger");
    registry.Register<SavePoint>("SavePoint");
    registry.Register<LastSafeArea>("LastSafeArea");
}

} // namespace Game
