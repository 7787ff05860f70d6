/*
 * Binds the names used in content to the component classes of the services, so the registry can
 * create them by name.
 */
#include "game/services/ServicesTypes.h"

#include "game/services/AdsControl.h"
#include "game/services/ApplovinControl.h"
#include "game/services/FacebookManager.h"
#include "game/services/FirebaseControl.h"
#include "game/services/FirebaseSpecialEventTrigger.h"

namespace ADS {

void RegisterServicesTypes(engine::ComponentRegistry& registry) {
    // "AdsControl" is registered first and stands for the whole set, which makes a repeated call
    // do nothing.
    if (registry.Has("AdsControl")) return;
    registry.Register<AdsControl>("AdsControl");
    registry.Register<ApplovinControl>("ApplovinControl");
    registry.Register<FirebaseGame::FirebaseControl>("FirebaseControl");
    registry.Register<FirebaseGame::FirebaseSpecialEventTrigger>("FirebaseSpecialEventTrigger");
    registry.Register<FacebookManager>("FacebookManager");
}

} // namespace ADS
