/*
 * Presents the result of a finished level. ShowLevelCompleteScreen fills the title, builds one
 * slot per stone and starts a timed routine that opens the background, drops the stones one by one
 * and finally shows the gold. From there the player may double the gold with a rewarded video,
 * whose result comes back through RewardedVideoResult, or leave for the next level or the menu.
 * Stones must be set beforehand, as both the slots and the drops follow its size.
 */
#include "game/ui/PanelLevelComplete.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/NorixSounds.h"
#include "game/core/IAdsService.h"
#include "game/core/Scenes.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/ui/ButtonActivator.h"
#include "game/ui/LevelTitle.h"
#include "game/ui/ObjectCopy.h"
#include "game/ui/PanelGolds.h"
#include "game/world/Stone.h"

#include <string>

namespace UIs {

using Constants::NorixSoundIndex;

namespace {
constexpr float FRONT_DEPTH = -100; // local depth in front of the slot or label

int LevelGolds() {
    PanelGolds* golds = PanelGolds::Instance();
    return golds ? golds->CurrentLevelGolds : 0;
}

// Centres a UI effect on a target element of the same canvas.
void PlaceOver(engine::GameObject& effect, const engine::GameObject& target) {
    // Centring needs a RectTransform on both objects; without it the effect keeps its position and
    // only its depth changes. A target at x 100 with width 40 puts the centre at 120.
    auto* rect = effect.GetComponent<engine::RectTransform>();
    auto* targetRect = target.GetComponent<engine::RectTransform>();
    if (rect && targetRect) {
        engine::ScreenRect r = targetRect->GetScreenRect();
        rect->SetScreenPosition({r.x + r.width / 2, r.y + r.height / 2});
    }
    // Read after the screen position is set, so the new x and y survive while only the depth is
    // replaced.
    engine::Vector3 p = effect.transform().localPosition();
    effect.transform().SetLocalPosition({p.x, p.y, FRONT_DEPTH});
}
} // namespace

void PanelLevelComplete::Describe(engine::TypeBuilder<PanelLevelComplete>& b) {
    b.Field("prefabLevelCompleteGoldsEffect", &PanelLevelComplete::prefabLevelCompleteGoldsEffect)
        .Field("prefabLevelCompleteStones", &PanelLevelComplete::prefabLevelCompleteStones)
        .Field("background", &PanelLevelComplete::background)
        .Field("stoneIconBackground", &PanelLevelComplete::stoneIconBackground)
        .Field("doubleGoldsEffect", &PanelLevelComplete::doubleGoldsEffect)
        .Field("TMPGolds", &PanelLevelComplete::TMPGolds)
        .Field("TMPLevelText", &PanelLevelComplete::TMPLevelText)
        .Field("buttonActivatorDoubleGolds", &PanelLevelComplete::buttonActivatorDoubleGolds)
        .Op("ShowLevelCompleteScreen", &PanelLevelComplete::ShowLevelCompleteScreen)
        .Op("WatchAdsForDoubleCubePoints", &PanelLevelComplete::WatchAdsForDoubleCubePoints)
        .Op("RewardedVideoResult", &PanelLevelComplete::RewardedVideoResult)
        .Op("NextLevel", &PanelLevelComplete::NextLevel)
        .Op("BackToHome", &PanelLevelComplete::BackToHome);
}

void PanelLevelComplete::Awake() {
    RegisterInstance(*this);
}

void PanelLevelComplete::ShowLevelCompleteScreen() {
    Sounds::NorixSounds::Instance()->PlaySound(NorixSoundIndex::LEVEL_COMPLETE, 1, COMPLETE_PITCH);
    SetLevelText();
    // Slots must exist before the routine starts, because DropStone looks them up by index.
    SetStones();
    StartRoutine(ShowCompleteMenu());
}

void PanelLevelComplete::SetLevelText() {
    if (TMPLevelText)
        TMPLevelText->text = LevelTitle::Text(Tarn::PlayerDataControl::Instance()->SelectedLevel);
}

void PanelLevelComplete::SetStones() {
    // The list is rebuilt from the scene's own slot, which serves as both the first entry and the
    // pattern for the rest.
    stoneIconBackgrounds.clear();
    if (!stoneIconBackground) return;
    stoneIconBackgrounds.push_back(stoneIconBackground);
    engine::Transform* parent = stoneIconBackground->transform().parent();
    // Starts at 1 because the original is slot 0: three stones need two copies. Copies share its
    // parent, so they join the same row.
    for (size_t i = 1; i < Stones.size(); ++i)
        stoneIconBackgrounds.push_back(ObjectCopy::Copy(*stoneIconBackground, parent));
}

// The waits set the rhythm: background, a pause, one stone with its sound per interval, then the
// gold. With no stones the loop is skipped and the gold follows directly after the first pause.
engine::Routine PanelLevelComplete::ShowCompleteMenu() {
    co_await engine::Seconds(SHOW_DELAY);
    if (background) background->SetActive(true);
    co_await engine::Seconds(FIRST_STONE_DELAY);
    for (size_t i = 0; i < Stones.size(); ++i) {
        Sounds::NorixSounds::Instance()->PlaySound(NorixSoundIndex::LEVEL_COMPLETE_COLLECTED_STONE, 1);
        DropStone(i);
        co_await engine::Seconds(STONE_INTERVAL);
    }
    Sounds::NorixSounds::Instance()->PlaySound(NorixSoundIndex::LEVEL_COMPLETE_GOLDS, 1, GOLDS_PITCH);
    CreateGoldsEffect();
    SetGolds();
}

// The stone is placed inside its slot, in front of it: a sibling of the slots would be laid out
// by the row as one more slot.
void PanelLevelComplete::DropStone(size_t index) {
    // A missing slot skips the drop only; the caller still plays the sound and waits.
    if (index >= stoneIconBackgrounds.size() || !stoneIconBackgrounds[index]) return;
    // An empty stone reference falls back to the level's stone type, so the slot is still filled.
    auto type = Stones[index] ? Stones[index]->GetStoneType()
                              : Tarn::PlayerDataControl::Instance()->GetLevelStoneType();
    // The type's numeric value is the index into the prefab list, so that list must keep the order
    // of the stone types. A value beyond its end shows no stone.
    size_t kind = static_cast<size_t>(type);
    if (kind >= prefabLevelCompleteStones.size() || !prefabLevelCompleteStones[kind]) return;
    engine::Transform& slot = stoneIconBackgrounds[index]->transform();
    engine::GameObject* stone = engine::Instantiate(prefabLevelCompleteStones[kind].Get(), &slot);
    if (stone) stone->transform().SetLocalPosition({0, 0, FRONT_DEPTH});
}

void PanelLevelComplete::CreateGoldsEffect() {
    if (!prefabLevelCompleteGoldsEffect || !TMPGolds) return;
    engine::GameObject& label = TMPGolds->gameObject();
    // Created beside the label, not under it, so the pulse that ScaleGolds applies to the label
    // does not scale the effect.
    engine::GameObject* effect =
        engine::Instantiate(prefabLevelCompleteGoldsEffect.Get(), label.transform().parent());
    if (effect) PlaceOver(*effect, label);
}

void PanelLevelComplete::SetGolds() {
    int golds = LevelGolds();
    if (TMPGolds) TMPGolds->text = std::to_string(golds);
    // Doubling zero gold would give nothing, so the offer is withdrawn.
    if (golds == 0 && buttonActivatorDoubleGolds) buttonActivatorDoubleGolds->SetButton(false, true);
}

void PanelLevelComplete::WatchAdsForDoubleCubePoints() {
    // The button's own state is the guard: it is disabled below after the first request, so a
    // second tap asks for no second video.
    if (!buttonActivatorDoubleGolds || !buttonActivatorDoubleGolds->IsEnabled()) return;
    // Set before the request, so that a result delivered during the call is already accepted.
    isDoubleGoldsOffered = true;
    IAdsService::With("the double gold video", [](IAdsService& ads) {
        ads.ShowRewardedVideo(Constants::RewardType::DOUBLE_GOLD_LEVEL_END);
    });
    buttonActivatorDoubleGolds->SetButton(false, true);
}

void PanelLevelComplete::RewardedVideoResult(bool result) {
    // A reward counts only against an open offer, and clearing the flag makes a repeated result
    // pay nothing.
    if (!result || !isDoubleGoldsOffered) return;
    isDoubleGoldsOffered = false;
    // Credited before the animation starts, so leaving the screen midway does not lose the gold.
    // It adds the level's count once while the label later shows twice that: 40 gold adds 40 and
    // displays 80.
    Tarn::PlayerDataControl::Instance()->AddGolds(LevelGolds());
    StartRoutine(GiveDoubleCubePoints());
}

engine::Routine PanelLevelComplete::GiveDoubleCubePoints() {
    if (doubleGoldsEffect) doubleGoldsEffect->SetActive(true);
    Sounds::NorixSounds::Instance()->PlaySound(NorixSoundIndex::LEVEL_COMPLETE_GOLDS, 1, GOLDS_PITCH);
    co_await engine::Seconds(DOUBLE_GOLDS_DELAY);
    if (TMPGolds) TMPGolds->text = std::to_string(2 * LevelGolds());
    // Awaiting the growth before the shrink keeps the two from setting the label's scale at the
    // same time.
    co_await ScaleGolds(1, 1 + GOLDS_PULSE_GROWTH);
    co_await ScaleGolds(1 + GOLDS_PULSE_GROWTH, 1);
}

engine::Routine PanelLevelComplete::ScaleGolds(float from, float to) {
    float elapsed = 0;
    while (elapsed < GOLDS_PULSE_TIME) {
        elapsed += engine::Time::deltaTime;
        // Clamped so that a long last frame ends on the target scale instead of passing it; the
        // shrink therefore returns the label to 1.
        float t = engine::math::Clamp01(elapsed / GOLDS_PULSE_TIME);
        float factor = engine::math::Lerp(from, to, t);
        if (TMPGolds) TMPGolds->transform().SetLocalScale({factor, factor, factor});
        co_await engine::NextFrame();
    }
}

void PanelLevelComplete::NextLevel() {
    auto* progress = Tarn::PlayerDataControl::Instance();
    // After the last level there is no next one to load: the menu, with the whole map lit, is where
    // the player goes on from, rather than an end screen whose button does nothing.
    if (progress->IsGameCompleted()) {
        BackToHome();
        return;
    }
    progress->LoadCurrentLevel();
}

void PanelLevelComplete::BackToHome() {
    engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::MENU));
}

} // namespace UIs
