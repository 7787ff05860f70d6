#include "game/ui/PanelMenuHome.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicControl.h"
#include "game/core/IAdsService.h"
#include "game/core/IMenuScreen.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/ui/PanelStones.h"

#include <string>

namespace UIs {

namespace {
// The scene's panel for this screen, or null.
Game::IMenuScreen* FindScreen(Constants::MenuScreen which) {
    for (Game::IMenuScreen* screen : engine::FindObjectsOfType<Game::IMenuScreen>())
        if (screen->Screen() == which) return screen;
    return nullptr;
}
} // namespace

void PanelMenuHome::Describe(engine::TypeBuilder<PanelMenuHome>& b) {
    b.Field("fadeScreen", &PanelMenuHome::fadeScreen)
        .Field("TMPTotalGolds", &PanelMenuHome::TMPTotalGolds)
        .Field("TMPMessage", &PanelMenuHome::TMPMessage)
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
    if (Sounds::MusicControl* music = Sounds::MusicControl::Instance()) music->PlayFrontEndMusic();
    Tarn::DefaultDataControl::Instance()->IsLevelFirstStart = true;
    if (!isDisableAds) IAdsService::With("the menu banner", [](IAdsService& ads) { ads.ShowBanner(); });
    if (!IsRateUsScreenShowing()) ShowPanelMenuHome(true);
    // A level that could not be played brought the player back here: say so.
    if (std::string failure = Game::LevelCreator::TakeFailureMessage(); !failure.empty() && TMPMessage) {
        TMPMessage->text = failure;
        TMPMessage->gameObject().SetActive(true);
    }
}

bool PanelMenuHome::IsRateUsScreenShowing() {
    auto* settings = Tarn::DefaultDataControl::Instance();
    if (settings->IsRateUsComplete()) return false;
    int index = settings->RateScreenShowIndex();
    const Tarn::IntArray& counts = settings->RateScreenShow();
    if (!counts || index < 0 || static_cast<size_t>(index) >= counts->size()) return false;
    if (Tarn::PlayerDataControl::Instance()->TotalPlay() < (*counts)[index]) return false;
    // Without a prompt in the scene the offer waits for a menu that has one.
    Game::IMenuScreen* prompt = FindScreen(Constants::MenuScreen::RATE_US);
    if (!prompt) return false;
    settings->SetRateScreenShowIndex(index + 1);
    prompt->ShowScreen(true);
    return true;
}

void PanelMenuHome::ShowPanelMenuHome(bool isShow) {
    isShown = isShow;
    if (anim) anim->SetBool("IsShow", isShow);
    if (isShow) SetTotalGoldsText();
}

void PanelMenuHome::SetTotalGoldsText() {
    if (TMPTotalGolds)
        TMPTotalGolds->text = std::to_string(Tarn::PlayerDataControl::Instance()->TotalGolds());
}

void PanelMenuHome::ShowPanelStones() {
    PanelStones* stones = PanelStones::Instance();
    if (!stones) return;
    ShowPanelMenuHome(false);
    stones->ShowPanelStones(true);
}

void PanelMenuHome::ShowPanelSettings() {
    OpenScreen(Constants::MenuScreen::SETTINGS, "settings");
}

void PanelMenuHome::ShowPanelOtherGames() {
    OpenScreen(Constants::MenuScreen::OTHER_GAMES, "other games");
}

void PanelMenuHome::ShowPanelShop() {
    OpenScreen(Constants::MenuScreen::SHOP, "shop");
}

bool PanelMenuHome::OpenScreen(Constants::MenuScreen which, const char* what) {
    Game::IMenuScreen* screen = FindScreen(which);
    if (!screen) {
        engine::Log::Warning("The menu has no {} screen", what);
        return false;
    }
    // Screens open only from the shown menu: a double tap, or a tap while the level fades in,
    // opens nothing a second time.
    if (isLoading || !isShown) return false;
    ShowPanelMenuHome(false);
    screen->ShowScreen(true);
    return true;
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
