/*
 * Enters each level component in the registry under a fixed string name. The strings are
 * independent of the class names, so renaming a class does not change the name it is registered
 * under, and LevelInfo's lookup by type name compares against registered names.
 */
#include "game/level/LevelTypes.h"

#include "game/level/GameControl.h"
#include "game/level/LastSafeArea.h"
#include "game/level/LevelCreator.h"
#include "game/level/LevelExit.h"
#include "game/level/LevelExitTrigger.h"
#include "game/level/LevelInfo.h"
#include "game/level/LevelSaveControl.h"
#include "game/level/SavePoint.h"
#include "game/level/StartControl.h"

namespace Game {

void RegisterLevelTypes(engine::ComponentRegistry& registry) {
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
