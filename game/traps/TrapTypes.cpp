/*
 * Hands the trap component classes to the registry passed in, each under a string equal to its
 * class name. The work is a single function that keeps no state of its own, so a trap type becomes
 * known to a registry only when that registry is given to it.
 */
#include "game/traps/TrapTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/traps/CaveTrap.h"
#include "game/traps/CaveTrapLock.h"
#include "game/traps/CaveTrapPlacer.h"
#include "game/traps/DeathCoulumn.h"
#include "game/traps/DeathPendulum.h"
#include "game/traps/DeathPendulumSound.h"
#include "game/traps/DeathTouch.h"
#include "game/traps/DestructTouch.h"
#include "game/traps/EyeGeneral.h"
#include "game/traps/FireTouch.h"
#include "game/traps/FollowDeath.h"
#include "game/traps/FollowEye.h"
#include "game/traps/StakeGenerator.h"

namespace Game {

void RegisterTrapTypes(engine::ComponentRegistry& registry) {
    // A new trap component needs a line of its own here and its header included above.
    registry.Register<StakeGenerator>("StakeGenerator");
    registry.Register<DeathTouch>("DeathTouch");
    registry.Register<DestructTouch>("DestructTouch");
    registry.Register<FireTouch>("FireTouch");
    registry.Register<DeathCoulumn>("DeathCoulumn");
    registry.Register<DeathPendulum>("DeathPendulum");
    registry.Register<DeathPendulumSound>("DeathPendulumSound");
    registry.Register<FollowDeath>("FollowDeath");
    registry.Register<FollowEye>("FollowEye");
    // Eye is abstract through its pure virtual destructor, so the concrete EyeGeneral is
    // registered instead.
    registry.Register<EyeGeneral>("EyeGeneral");
    registry.Register<CaveTrap>("CaveTrap");
    registry.Register<CaveTrapLock>("CaveTrapLock");
    registry.Register<CaveTrapPlacer>("CaveTrapPlacer");
}

} // namespace Game
