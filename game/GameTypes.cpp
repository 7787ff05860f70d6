/*
 * Fills the global component registry by calling the registration function of each engine and game
 * module, once per process. It has to run before content that names these components is loaded. A
 * new module must be added to the list here, while a new component in an existing module belongs
 * in that module's own function.
 */
#include "game/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoreTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "game/audio/SoundTypes.h"
#include "game/camera/CameraTypes.h"
#include "game/enemies/EnemyTypes.h"
#include "game/level/LevelTypes.h"
#include "game/persistence/PersistenceTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/traps/TrapTypes.h"
#include "game/ui/GameUITypes.h"
#include "game/world/CollectibleTypes.h"
#include "game/world/WorldTypes.h"

namespace Game {

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call during registration returns at once instead of
    // registering everything again. The flag has no lock, so first calls must not overlap on
    // different threads.
    done = true;
    auto& registry = engine::ComponentRegistry::Global();
    engine::RegisterCoreTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterUITypes(registry);
    engine::RegisterAnimTypes(registry);
    Tarn::RegisterPersistenceTypes(registry);
    Sounds::RegisterSoundTypes(registry);
    RegisterLevelTypes(registry);
    RegisterCameraTypes(registry);
    RegisterPlayerTypes(registry);
    RegisterWorldTypes(registry);
    RegisterTrapTypes(registry);
    RegisterEnemyTypes(registry);
    RegisterCollectibleTypes(registry);
    UIs::RegisterGameUITypes(registry);
    ADS::RegisterServicesTypes(registry);
}

} // namespace Game
