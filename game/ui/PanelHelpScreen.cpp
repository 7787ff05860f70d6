#include "game/ui/PanelHelpScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/HelpScreens.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"

namespace UIs {

using Constants::HelpScreens;

void PanelHelpScreen::Describe(engine::TypeBuilder<PanelHelpScreen>& b) {
    b.Field("backgroundHelpScreen0", &PanelHelpScreen::backgroundHelpScreen0)
        .Field("backgroundHelpScreen1", &PanelHelpScreen::backgroundHelpScreen1)
        .Op("ShowHelpScreen", &PanelHelpScreen::ShowHelpScreen)
        .Op("StartGame", &PanelHelpScreen::StartGame);
}

void PanelHelpScreen::Awake() {
    RegisterInstance(*this);
}

void PanelHelpScreen::Start() {
    ShowHelpScreen();
}

void PanelHelpScreen::ShowHelpScreen() {
    auto* settings = Tarn::DefaultDataControl::Instance();
    if (!settings->IsHelpScreen_0_Showed()) {
        settings->SetHelpScreenShowed(HelpScreens::HELP_SCREEN_0_SHOW_LEVEL_INDEX, true);
        StartRoutine(ShowHelpScreenBackground(backgroundHelpScreen0));
    } else if (!settings->IsHelpScreen_1_Showed()) {
        settings->SetHelpScreenShowed(HelpScreens::HELP_SCREEN_1_SHOW_LEVEL_INDEX, true);
        StartRoutine(ShowHelpScreenBackground(backgroundHelpScreen1));
    }
}

// The step shrinks the remaining gap by the elapsed fraction, so the last frame lands exactly on 1.
// Screens wait inactive in the scene: a collapsed screen would still draw its panel borders.
engine::Routine PanelHelpScreen::ShowHelpScreenBackground(engine::Ref<engine::GameObject> screen) {
    if (screen) screen->SetActive(true);
    float elapsed = 0;
    while (elapsed < SHOW_TIME) {
        elapsed += engine::Time::deltaTime;
        float t = engine::math::Clamp01(elapsed / SHOW_TIME);
        if (screen) {
            engine::Transform& tr = screen->transform();
            // Weighted this way, t = 1 gives exactly 1 whatever the rounding.
            tr.SetLocalScale(tr.localScale() * (1 - t) + engine::Vector3(1) * t);
        }
        co_await engine::NextFrame();
    }
    if (!screen) co_return;
    if (auto* anim = screen->GetComponent<engine::Animator>()) anim->SetBool("IsShow", true);
}

void PanelHelpScreen::StartGame() {
    Tarn::PlayerDataControl::Instance()->LoadCurrentLevel();
}

} // namespace UIs
