/*
 * Initialises the social SDK from the single registered manager, or only activates it when it is
 * already up, and freezes game time whenever the SDK hides the game.
 */
#include "game/services/FacebookManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/services/ServicesConfig.h"
#include "sdk/social/Social.h"

void FacebookManager::Describe(engine::TypeBuilder<FacebookManager>&) {}

void FacebookManager::Awake() {
    RegisterInstance(*this);
}

void FacebookManager::Start() {
    if (IsInstance()) InitializeFacebookSdk();
}

void FacebookManager::InitializeFacebookSdk() {
    if (sdk::Social::IsInitialized()) {
        sdk::Social::ActivateApp();
        engine::Log::Info("FB Init!");
        return;
    }
    // The service switch comes from the build configuration and is set before Init. Both callbacks
    // are static, so they do not depend on this object's lifetime.
    sdk::Social::SetServiceEnabled(ADS::ServicesConfig::Get().isSocialOn);
    sdk::Social::Init(&FacebookManager::InitCallback, &FacebookManager::OnHideGame);
}

void FacebookManager::InitCallback() {
    if (sdk::Social::IsInitialized()) {
        sdk::Social::ActivateApp();
        engine::Log::Info("FB Init!");
    } else {
        engine::Log::Info("Failed to Initialize the Facebook SDK");
    }
}

void FacebookManager::OnHideGame(bool isGameShown) {
    // Writes exactly 1 or 0; the previous scale is not remembered.
    engine::Time::timeScale = isGameShown ? 1.0f : 0.0f;
}
