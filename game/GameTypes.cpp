#include "game/GameTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoreTypes.h"

namespace Game {

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = engine::ComponentRegistry::Global();
    engine::RegisterCoreTypes(registry);
}

} // namespace Game
