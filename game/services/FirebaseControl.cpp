/*
 * Runs the analytics start-up as a routine on the registered instance, so the game goes on while
 * the check is pending. Its last step opens the gate in FirebaseEvents; events sent before that
 * are dropped, not queued.
 */
#include "game/services/FirebaseControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/FirebaseEvents.h"
#include "game/services/FirebaseRemote.h"
#include "game/services/ServicesConfig.h"
#include "sdk/analytics/Analytics.h"

namespace FirebaseGame {

void FirebaseControl::Describe(engine::TypeBuilder<FirebaseControl>& b) {
    b.Field("isInitialize", &FirebaseControl::isInitialize);
}

void FirebaseControl::Awake() {
    RegisterInstance(*this);
}

void FirebaseControl::Start() {
    if (IsInstance()) StartRoutine(Initialize()); // a later copy is on its way out
}

engine::Routine FirebaseControl::Initialize() {
    const ADS::ServicesConfig& config = ADS::ServicesConfig::Get();
    // The switch and the collector are set before collection is turned on and the check begins.
    sdk::Analytics::SetServiceEnabled(config.isAnalyticsOn);
    sdk::Analytics::SetCollector(config.analyticsCollectorUrl, config.analyticsBatchSize);
    sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    sdk::Task<sdk::DependencyStatus> check = sdk::Analytics::CheckAndFixDependenciesAsync();
    // Polls once a frame instead of blocking.
    while (!check.IsCompleted())
        co_await engine::NextFrame();
    // The fault is tested first, so Result is read only from a check that succeeded.
    if (check.IsFaulted() || check.Result() != sdk::DependencyStatus::Available) co_return;
    isInitialize = true;
    engine::Log::Info("FIREBASE SUCCESS!");
    FirebaseRemote::Instance()->InitializeRemoteConfig();
    FirebaseEvents::Instance()->IsInitialize = true;
}

} // namespace FirebaseGame
