/*
 * Ties each persistence component class to the name content places it by, so a name changed here
 * must change in content too.
 */
#include "game/persistence/PersistenceTypes.h"

#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/persistence/SaveLoad.h"

namespace Tarn {

void RegisterPersistenceTypes(engine::ComponentRegistry& registry) {
    registry.Register<SaveLoad>("SaveLoad");
    registry.Register<DefaultDataControl>("DefaultDataControl");
    registry.Register<PlayerDataControl>("PlayerDataControl");
}

} // namespace Tarn
