/*
 * Runs the choices offered after a death. ShowPanelDeath(true) arms isWaitingForChoice and
 * reprices the gold continue; both continues and the skip then spend that flag through TakeChoice,
 * while restart and home simply clear it. A continue reports itself, raises its counter, closes
 * the panel and only then hands control to the GameControl found by Flow. The counters live on
 * this object and drive the gold price and the advertisement limit.
 */
#include "game/ui/PanelDeath.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/IAdsService.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/PlayConstants.h"
#include "game/core/Scenes.h"
#include "game/level/GameControl.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/ui/ButtonActivator.h"

#include <algorithm>
#include <climits>
#include <string>

namespace UIs {

void PanelDeath::Describe(engine::TypeBuilder<PanelDeath>& b) {
    b.Field("buttonContinueWithAdsActivator", &PanelDeath::buttonContinueWithAdsActivator)
        .Field("buttonContinueWithGoldsActivator", &PanelDeath::buttonContinueWithGoldsActivator)
        .Field("TMPGoldsAmountForContinue", &PanelDeath::TMPGoldsAmountForContinue)
        .Field("TMPTotalGolds", &PanelDeath::TMPTotalGolds)
        .Field("buttonSkip", &PanelDeath::buttonSkip)
        .Op("ShowPanelDeath", &PanelDeath::ShowPanelDeath)
        .Op("WatchAdsForContinue", &PanelDeath::WatchAdsForContinue)
        .Op("RewardedVideoResult", &PanelDeath::RewardedVideoResult)
        .Op("UseGoldsForContinue", &PanelDeath::UseGoldsForContinue)
        .Op("RestartLevel", &PanelDeath::RestartLevel)
        .Op("BackToHome", &PanelDeath::BackToHome)
        .Op("ShowButtonSkip", &PanelDeath::ShowButtonSkip)
        .Op("SkipLevel", &PanelDeath::SkipLevel);
}

void PanelDeath::Awake() {
    if (!RegisterInstance(*this)) return;
    anim = GetComponent<engine::Animator>();
    gameControl = engine::FindObjectOfType<Game::GameControl>();
}

Game::GameControl* PanelDeath::Flow() {
    // The control object may be woken after the HUD.
    if (!gameControl) gameControl = engine::FindObjectOfType<Game::GameControl>();
    // May still be null when the scene has no GameControl, so callers test the result.
    return gameControl.get();
}

bool PanelDeath::TakeChoice() {
    // Test and clear in one step: the first caller gets true, later ones get false until the panel
    // is opened again.
    if (!isWaitingForChoice) return false;
    isWaitingForChoice = false;
    return true;
}

void PanelDeath::ShowPanelDeath(bool isShow) {
    isWaitingForChoice = isShow;
    if (anim) anim->SetBool("IsShow", isShow);
    if (!isShow) return;
    SetContinueWithGoldsButton();
    // Must follow SetContinueWithGoldsButton, which may just have enabled the gold button from the
    // balance alone.
    if (!IsContinueOn) DisableContinueButtons();
}

void PanelDeath::SetContinueWithGoldsButton() {
    // The base price doubles per gold continue: a base of 100 gives 100, 200, 400 for counts 0, 1,
    // 2. Widening first and capping the shift at 31 keeps the result of an int-sized base within
    // 64 bits.
    long long price = static_cast<long long>(Constants::PlayConstants::GOLD_AMOUNT_FOR_DEATH_CONTINUE)
                      << std::min(continueCountWithGolds, 31);
    // Capped before narrowing, otherwise a large price could wrap to a negative int and every
    // balance would cover it.
    goldsAmountForContinue = static_cast<int>(std::min<long long>(price, INT_MAX));
    int totalGolds = Tarn::PlayerDataControl::Instance()->TotalGolds();
    if (TMPGoldsAmountForContinue) TMPGoldsAmountForContinue->text = std::to_string(goldsAmountForContinue);
    if (TMPTotalGolds) TMPTotalGolds->text = "Total Golds: " + std::to_string(totalGolds);
    if (buttonContinueWithGoldsActivator)
        buttonContinueWithGoldsActivator->SetButton(totalGolds >= goldsAmountForContinue, true);
}

void PanelDeath::DisableContinueButtons() {
    if (buttonContinueWithAdsActivator) buttonContinueWithAdsActivator->SetButton(false, true);
    if (buttonContinueWithGoldsActivator) buttonContinueWithGoldsActivator->SetButton(false, true);
}

void PanelDeath::SetContinueWithAdsButton(bool isEnable) {
    if (buttonContinueWithAdsActivator) buttonContinueWithAdsActivator->SetButton(isEnable, true);
}

void PanelDeath::WatchAdsForContinue() {
    // Only looks at the choice without spending it, so an advertisement closed without a reward
    // leaves the other options open. RewardedVideoResult spends it when the reward arrives.
    if (!isWaitingForChoice || !IsContinueOn) return;
    IAdsService::With("the rewarded continue", [](IAdsService& ads) {
        ads.ShowRewardedVideo(Constants::RewardType::CONTINUE_WITH_ADS);
    });
}

void PanelDeath::ReportContinue(bool isContinueWithAds) {
    int level = Tarn::PlayerDataControl::Instance()->SelectedLevel;
    Game::IAnalyticsEvents::With("the continue event", [level, isContinueWithAds](Game::IAnalyticsEvents& e) {
        e.Continue(level, isContinueWithAds);
    });
}

// TakeChoice stands last in the condition because it clears the flag: a failed result or a level
// without continues must not use up the choice.
void PanelDeath::RewardedVideoResult(bool result) {
    // A reward that comes back after another choice was made pays nothing more.
    if (!result || !IsContinueOn || !TakeChoice()) return;
    ReportContinue(true);
    continueCountWithAds += 1;
    // Checked after the increment: with a limit of 2, the second rewarded continue disables the
    // button. ShowPanelDeath does not enable it again.
    if (continueCountWithAds == Tarn::DefaultDataControl::Instance()->WatchAdsCountForDeathContinue())
        SetContinueWithAdsButton(false);
    ShowPanelDeath(false);
    if (Game::GameControl* flow = Flow()) flow->Continue();
}

// Charges the price stored at the last opening, which is the one on the label. An unaffordable
// call returns before TakeChoice and leaves the choice open.
void PanelDeath::UseGoldsForContinue() {
    auto* progress = Tarn::PlayerDataControl::Instance();
    // The button is greyed out below the price; a stray call must not leave the gold negative.
    if (!IsContinueOn || progress->TotalGolds() < goldsAmountForContinue || !TakeChoice()) return;
    ReportContinue(false);
    progress->AddGolds(-goldsAmountForContinue);
    // The higher price shows up at the next opening, when SetContinueWithGoldsButton recomputes
    // it.
    continueCountWithGolds += 1;
    ShowPanelDeath(false);
    if (Game::GameControl* flow = Flow()) flow->Continue();
}

void PanelDeath::RestartLevel() {
    // Cleared without a test, so restarting works even after a choice was taken, and a reward
    // arriving later is refused by TakeChoice.
    isWaitingForChoice = false;
    if (Game::GameControl* flow = Flow()) flow->RestartLevel();
}

void PanelDeath::BackToHome() {
    isWaitingForChoice = false;
    engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::MENU));
}

void PanelDeath::ShowButtonSkip(bool isShow) {
    if (buttonSkip) buttonSkip->SetActive(isShow);
}

void PanelDeath::SkipLevel() {
    // Skipping twice in one opening would jump over two levels.
    if (!TakeChoice()) return;
    auto* progress = Tarn::PlayerDataControl::Instance();
    // Progress moves on first, so the completion test below sees the state after the skip.
    progress->NextLevel();
    // Skipping the last level ends the game: there is no level left to restart into.
    if (progress->IsGameCompleted()) {
        BackToHome();
        return;
    }
    if (Game::GameControl* flow = Flow()) flow->RestartLevel();
}

} // namespace UIs
