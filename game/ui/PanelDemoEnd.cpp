/*
 * Returns to the menu scene on Escape or through the BackToHome operation; isLeaving_ lets the
 * first request through and drops repeats, so one instance asks for the scene load once.
 */
#include "game/ui/PanelDemoEnd.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/core/Scenes.h"

namespace UIs {

void PanelDemoEnd::Describe(engine::TypeBuilder<PanelDemoEnd>& b) {
    b.Op("BackToHome", &PanelDemoEnd::BackToHome);
}

void PanelDemoEnd::Awake() {
    RegisterInstance(*this);
}

void PanelDemoEnd::Update() {
    if (engine::Input::GetKeyDown(engine::Key::Escape)) BackToHome();
}

void PanelDemoEnd::BackToHome() {
    if (isLeaving_) return;
    isLeaving_ = true;
    engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::MENU));
}

} // namespace UIs
