/*
 * Forwards calls from the level flow and the player to the individual panels, which it finds
 * through their scene instances rather than through references of its own. Nearly every method is
 * one WithPanel call that silently does nothing when the panel is absent. The HUD keeps no state;
 * flags, stones and texts are stored in the panels, so a call made before a panel registers is
 * lost, not queued.
 */
#include "game/ui/PanelHUD.h"

#include "engine/core/Log.h"
#include "game/level/LevelExit.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PanelDarkBloom.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelGolds.h"
#include "game/ui/PanelLevelComplete.h"
#include "game/ui/PanelLevelStart.h"
#include "game/ui/PanelMessage.h"
#include "game/ui/PanelUp.h"
#include "game/world/Stone.h"

namespace UIs {

namespace {
// Calls `call` on the scene's registered panel of type P, if the HUD has one.
template <class P, class F> void WithPanel(F&& call) {
    // Looked up anew at each call, so the order in which the HUD and the panels wake does not
    // matter as long as the panel is registered by the time of the call.
    if (P* panel = P::Instance()) call(*panel);
}
} // namespace

void PanelHUD::Describe(engine::TypeBuilder<PanelHUD>& b) {
    b.Op("ShowPanelButtons", &PanelHUD::ShowPanelButtons);
}

void PanelHUD::Awake() {
    RegisterInstance(*this);
}

void PanelHUD::ShowPanelButtons(bool isShow) {
    WithPanel<PanelButtons>([isShow](PanelButtons& p) { p.ShowPanelButtons(isShow); });
    WithPanel<PanelUp>([isShow](PanelUp& p) { p.ShowPanelUp(isShow); });
}

// The argument means hide, not show: true removes the buttons, false leaves the decision to the
// chosen control type.
void PanelHUD::SetButtonsVisibility(bool isHideButtons) {
    WithPanel<PanelButtons>([isHideButtons](PanelButtons& p) { p.SetButtonsVisibility(isHideButtons); });
}

void PanelHUD::ShowButtonSkip(bool isShow) {
    WithPanel<PanelDeath>([isShow](PanelDeath& p) { p.ShowButtonSkip(isShow); });
}

void PanelHUD::SetContinueOn(bool isContinueOn) {
    // Greys nothing out by itself: the death panel disables its buttons at the next opening,
    // though its continue handlers read the flag at once.
    WithPanel<PanelDeath>([isContinueOn](PanelDeath& p) { p.IsContinueOn = isContinueOn; });
}

void PanelHUD::ShowDifficulty() {
    WithPanel<PanelUp>([](PanelUp& p) { p.ShowDifficulty(); });
}

// Feeds one filtered list to two panels, so the icon count in the top bar equals the number of
// stones dropped on the completion screen. Must run before that screen is shown, since its slots
// are built from this list.
void PanelHUD::SetStones(const std::vector<engine::Component*>& stones) {
    std::vector<engine::Ref<Game::Stone>> levelStones;
    for (engine::Component* c : stones)
        if (auto* stone = dynamic_cast<Game::Stone*>(c)) levelStones.push_back(stone);
    int count = static_cast<int>(levelStones.size());
    WithPanel<PanelUp>([count](PanelUp& p) { p.SetStoneIcons(count); });
    WithPanel<PanelLevelComplete>([&levelStones](PanelLevelComplete& p) { p.Stones = levelStones; });
}

void PanelHUD::SetLevelExit(Game::LevelExit& levelExit) {
    WithPanel<PanelUp>([&levelExit](PanelUp& p) { p.LevelExit = &levelExit; });
}

void PanelHUD::ShowLevelTextAnimation() {
    WithPanel<PanelLevelStart>([](PanelLevelStart& p) { p.ShowLevelTextAnimation(); });
}

void PanelHUD::ShowBossTextAnimation() {
    WithPanel<PanelLevelStart>([](PanelLevelStart& p) { p.ShowBossTextAnimation(); });
}

void PanelHUD::ShowFadeScreen() {
    WithPanel<PanelDarkBloom>([](PanelDarkBloom& p) { p.ShowFadeScreen(); });
}

void PanelHUD::ShowLevelCompleteScreen() {
    WithPanel<PanelLevelComplete>([](PanelLevelComplete& p) { p.ShowLevelCompleteScreen(); });
}

int PanelHUD::CurrentLevelGolds() const {
    PanelGolds* golds = PanelGolds::Instance();
    // Without a gold panel the level counts as having earned nothing.
    return golds ? golds->CurrentLevelGolds : 0;
}

// Any negative time means the message stays up, because it is mapped to the message panel's
// NO_HIDE value. Zero is passed on as given.
void PanelHUD::SetMessage(const std::string& text, float time) {
    WithPanel<PanelMessage>(
        [&text, time](PanelMessage& p) { p.SetMessage(text, time < 0 ? PanelMessage::NO_HIDE : time); });
}

void PanelHUD::SetInputControl(Game::InputControl& inputControl) {
    WithPanel<PanelButtons>([&inputControl](PanelButtons& p) { p.SetInputControl(inputControl); });
}

void PanelHUD::ButtonsDeath() {
    WithPanel<PanelButtons>([](PanelButtons& p) { p.Death(); });
}

void PanelHUD::StopMessage() {
    WithPanel<PanelMessage>([](PanelMessage& p) { p.StopMessage(); });
}

void PanelHUD::SetMessage(const std::string& message) {
    WithPanel<PanelMessage>([&message](PanelMessage& p) { p.SetMessage(message); });
}

void PanelHUD::HideMessage() {
    WithPanel<PanelMessage>([](PanelMessage& p) { p.HideText(); });
}

void PanelHUD::ShowPanelDeath(bool isShow) {
    WithPanel<PanelDeath>([isShow](PanelDeath& p) { p.ShowPanelDeath(isShow); });
}

} // namespace UIs
