#include "game/ui/PanelMenuHome.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicControl.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/ui/IAdsService.h"
#include "game/ui/PanelOtherGames.h"
#include "game/ui/PanelRateUs.h"
#include "game/ui/PanelSettings.h"
#include "game/ui/PanelShop.h"
#include "game/ui/PanelStones.h"

#include <string>

namespace UIs {

void PanelMenuHome::Describe(engine::TypeBuilder<PanelMenuHome>& b) {
    b.Field("fadeScreen", &PanelMenuHome::fadeScreen)
        .Field("TMPTotalGolds", &PanelMenuHome::TMPTotalGolds)
        .Field("isDisableAds", &PanelMenuHome::isDisableAds)
        .Op("ShowPanelMenuHome", &PanelMenuHome::ShowPanelMenuHome)
        .Op("SetTotalGoldsText", &PanelMenuHome::SetTotalGoldsText)
        .Op("ShowPanelStones", &PanelMenuHome::ShowPanelStones)
        .Op("ShowPanelSettings", &PanelMenuHome::ShowPanelSettings)
        .Op("ShowPanelOtherGames", &PanelMenuHome::ShowPanelOtherGames)
        .Op("ShowPanelShop", &PanelMenuHome::ShowPanelShop)
        .Op("PlayGame", &PanelMenuHome::PlayGame);
}

void PanelMenuHome::Awake() {
    if (!RegisterInstance(*this)) return;
    anim = GetComponent<engine::Animator>();
}

void PanelMenuHome::Start() {
    // Back from a level: the world's loop gives way to the front end's.
    if (Sounds::MusicControl::Instance) Sounds::MusicControl::Instance->PlayFrontEndMusic();
    Tarn::DefaultDataControl::Instance()->IsLevelFirstStart = true;
    if (!isDisableAds) IAdsService::With("the menu banner", [](IAdsService& ads) { ads.ShowBanner(); });
    if (!IsRateUsScreenShowing()) ShowPanelMenuHome(true);
}

bool PanelMenuHome::IsRateUsScreenShowing() {
    auto* settings = Tarn::DefaultDataControl::Instance();
    if (settings->IsRateUsComplete) return false;
    int index = settings->RateScreenShowIndex;
    const Tarn::IntArray& counts = settings->RateScreenShow;
    if (!counts || index < 0 || static_cast<size_t>(index) >= counts->size()) return false;
    if (Tarn::PlayerDataControl::Instance()->TotalPlay < (*counts)[index]) return false;
    // Without a prompt in the scene the offer waits for a menu that has one.
    PanelRateUs* prompt = PanelRateUs::Instance();
    if (!prompt) return false;
    settings->SetRateScreenShowIndex(index + 1);
    prompt->ShowPanelRateUs(true);
    return true;
}

void PanelMenuHome::ShowPanelMenuHome(bool isShow) {
    isShown = isShow;
    if (anim) anim->SetBool("IsShow", isShow);
    if (isShow) SetTotalGoldsText();
}

void PanelMenuHome::SetTotalGoldsText() {
    if (TMPTotalGolds) TMPTotalGolds->text = std::to_string(Tarn::PlayerDataControl::Instance()->TotalGolds);
}

void PanelMenuHome::ShowPanelStones() {
    PanelStones* stones = PanelStones::Instance();
    if (!stones) return;
    ShowPanelMenuHome(false);
    stones->ShowPanelStones(true);
}

// Screens open only from the shown menu: a double tap, or a tap while the level fades in, opens
// nothing a second time.
bool PanelMenuHome::CanOpenScreen(const void* screen, const char* name) {
    if (!screen) {
        engine::Log::Warning("The menu has no {}", name);
        return false;
    }
    if (isLoading || !isShown) return false;
    ShowPanelMenuHome(false);
    return true;
}

void PanelMenuHome::ShowPanelSettings() {
    PanelSettings* settings = PanelSettings::Instance();
    if (CanOpenScreen(settings, "settings screen")) settings->ShowPanelSettings(true);
}

void PanelMenuHome::ShowPanelOtherGames() {
    PanelOtherGames* games = PanelOtherGames::Instance();
    if (CanOpenScreen(games, "other-games screen")) games->ShowPanelOtherGames(true);
}

void PanelMenuHome::ShowPanelShop() {
    PanelShop* shop = PanelShop::Instance();
    if (CanOpenScreen(shop, "shop screen")) shop->ShowPanelShop(true);
}

void PanelMenuHome::PlayGame() {
    // A second tap while the screen fades would start the level twice.
    if (isLoading) return;
    isLoading = true;
    StartRoutine(LoadGame());
}

engine::Routine PanelMenuHome::LoadGame() {
    auto* image = fadeScreen ? fadeScreen->GetComponent<engine::Image>() : nullptr;
    if (fadeScreen) fadeScreen->SetActive(true);
    float elapsed = 0;
    while (elapsed < FADE_TIME) {
        elapsed += engine::Time::deltaTime;
        if (image) image->color = {0, 0, 0, engine::math::Clamp01(elapsed / FADE_TIME)};
        co_await engine::NextFrame();
    }
    auto* progress = Tarn::PlayerDataControl::Instance();
    // With every level completed nothing loads: the menu must not stay behind a black screen.
    if (progress->IsGameCompleted()) {
        if (fadeScreen) fadeScreen->SetActive(false);
        isLoading = false;
        co_return;
    }
    progress->LoadCurrentLevel();
}

} // namespace UIs
