/*
 * Puts up the level title and the boss warning by activating a background object for each. The two
 * Animation methods test IsLevelFirstStart and, if it is set, queue the matching Show method with
 * a delay; the Show methods test nothing and act at once, so calling them directly skips the
 * check.
 */
#include "game/ui/PanelLevelStart.h"

#include "engine/ui/Text.h"
#include "game/audio/SoundControl.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/ui/LevelTitle.h"

namespace UIs {

void PanelLevelStart::Describe(engine::TypeBuilder<PanelLevelStart>& b) {
    b.Field("backgroundLevelText", &PanelLevelStart::backgroundLevelText)
        .Field("backgroundBossText", &PanelLevelStart::backgroundBossText)
        .Field("TMPLevelText", &PanelLevelStart::TMPLevelText)
        .Op("ShowLevelTextAnimation", &PanelLevelStart::ShowLevelTextAnimation)
        .Op("ShowLevelText", &PanelLevelStart::ShowLevelText)
        .Op("ShowBossTextAnimation", &PanelLevelStart::ShowBossTextAnimation)
        .Op("ShowBossText", &PanelLevelStart::ShowBossText);
}

void PanelLevelStart::Awake() {
    RegisterInstance(*this);
}

void PanelLevelStart::ShowLevelTextAnimation() {
    // The flag is read when the call comes, so clearing it during the delay does not call the
    // title off.
    if (Tarn::DefaultDataControl::Instance()->IsLevelFirstStart)
        Invoke(&PanelLevelStart::ShowLevelText, LEVEL_TEXT_DELAY);
}

void PanelLevelStart::ShowLevelText() {
    // The text is written before the background is activated, so the appearance starts with the
    // right level.
    if (TMPLevelText)
        TMPLevelText->text = LevelTitle::Text(Tarn::PlayerDataControl::Instance()->SelectedLevel);
    if (backgroundLevelText) backgroundLevelText->SetActive(true);
    if (Sounds::SoundControl* sounds = Sounds::SoundControl::Instance()) sounds->PlaySound(LEVEL_START_SOUND);
}

void PanelLevelStart::ShowBossTextAnimation() {
    if (Tarn::DefaultDataControl::Instance()->IsLevelFirstStart)
        Invoke(&PanelLevelStart::ShowBossText, BOSS_TEXT_DELAY);
}

void PanelLevelStart::ShowBossText() {
    if (backgroundBossText) backgroundBossText->SetActive(true);
}

} // namespace UIs
