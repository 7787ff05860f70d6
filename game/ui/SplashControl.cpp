#include "game/ui/SplashControl.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/DifficultyLevel.h"
#include "game/core/Scenes.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"

namespace Splash {

using Constants::Scenes;

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
} // namespace

void SplashControl::Describe(engine::TypeBuilder<SplashControl>& b) {
    b.Field("loadTime", &SplashControl::loadTime)
        .Field("currentReadyLevel", &SplashControl::currentReadyLevel);
}

void SplashControl::Start() {
    // A build that ships fewer levels than the game has ends at the demo-end scene, not at a
    // level that is not there.
    int ready = currentReadyLevel == -1 ? ShippedLevelCount() : currentReadyLevel;
    Tarn::PlayerDataControl::Instance()->CurrentReadyLevelCount = ready;
}

int SplashControl::ShippedLevelCount() {
    int total = Tarn::PlayerDataControl::Instance()->GetTotalLevelCount();
    for (int level = 0; level < total; ++level)
        if (!engine::Resources::Exists(
                Game::LevelCreator::TemplatePath(Constants::DifficultyLevel::NORMAL, level)))
            return level;
    return -1;
}

void SplashControl::Update() {
    elapsedTime += engine::Time::deltaTime;
    if (elapsedTime > loadTime || AnyPress()) LoadNextScene();
}

bool SplashControl::AnyPress() {
    if (engine::Input::anyKeyDown()) return true;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void SplashControl::LoadNextScene() {
    // The load happens at the end of the frame; a tap in the same frame must not ask twice.
    if (isLoading_) return;
    isLoading_ = true;
    auto* settings = Tarn::DefaultDataControl::Instance();
    engine::Log::Info("First Settings: {}", TrueFalse(settings->IsFirstSettingsShowed()));
    if (!settings->IsFirstSettingsShowed()) {
        engine::SceneManager::LoadScene(static_cast<int>(Scenes::FIRST_SETTINGS));
        return;
    }
    engine::Log::Info("Story: {}", TrueFalse(settings->IsStartStoryShowed()));
    engine::SceneManager::LoadScene(
        static_cast<int>(settings->IsStartStoryShowed() ? Scenes::MENU : Scenes::STORY));
}

} // namespace Splash
