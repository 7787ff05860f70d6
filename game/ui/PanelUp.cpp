/*
 * Keeps the stone slots, the exit door and the pause state of a running level in step.
 * SetStoneIcons has to give the stone count before stones are collected, since CollectStone
 * refuses any stone beyond totalStones. CollectStone fills slots in order and opens the door on
 * the last one, while RemoveFromCollectedStones undoes one stone and shuts the door again.
 * PauseGame flips isGamePaused and leaves the menus and the time scale to the Pause routine, which
 * reads that flag.
 */
#include "game/ui/PanelUp.h"

#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelExit.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/ui/CollectStoneEffect.h"
#include "game/ui/ObjectCopy.h"
#include "game/ui/PanelHUD.h"
#include "game/ui/PanelPause.h"

#include <algorithm>

namespace UIs {

namespace {
constexpr float FLIGHT_DEPTH = -1; // in front of the level

void ShowHUD(bool isShow) {
    if (PanelHUD* hud = PanelHUD::Instance()) hud->ShowPanelButtons(isShow);
}

void ShowPauseMenu(bool isShow) {
    if (PanelPause* pause = PanelPause::Instance()) pause->ShowHide(isShow);
}
} // namespace

void PanelUp::Describe(engine::TypeBuilder<PanelUp>& b) {
    b.Field("collectedStoneIcon", &PanelUp::collectedStoneIcon)
        .Field("prefabCollectStoneEffects", &PanelUp::prefabCollectStoneEffects)
        .Field("horizontalLayoutGroup", &PanelUp::horizontalLayoutGroup)
        .Field("TMPDifficulty", &PanelUp::TMPDifficulty)
        .Op("ShowPanelUp", &PanelUp::ShowPanelUp)
        .Op("SetStoneIcons", &PanelUp::SetStoneIcons)
        .Op("RemoveFromCollectedStones", &PanelUp::RemoveFromCollectedStones)
        .Op("PauseGame", &PanelUp::PauseGame)
        .Op("ShowDifficulty", &PanelUp::ShowDifficulty);
}

void PanelUp::Awake() {
    // If registration fails, anim stays null, and the code that uses it tests for that.
    if (!RegisterInstance(*this)) return;
    anim = GetComponent<engine::Animator>();
    if (collectedStoneIcon) trStoneIconsParent = collectedStoneIcon->transform().parent();
}

void PanelUp::Update() {
    bool isPauseButtonShown = anim && anim->GetBool("IsShow");
    // isGamePaused is tested as well, so Escape can still resume when the bar itself is not shown.
    if (engine::Input::GetKeyDown(engine::Key::Escape) && (isPauseButtonShown || isGamePaused)) PauseGame();
}

void PanelUp::ShowPanelUp(bool isShow) {
    if (isShow && horizontalLayoutGroup) {
        horizontalLayoutGroup->Rebuild();
        horizontalLayoutGroup->SetEnabled(false);
        horizontalLayoutGroup->SetEnabled(true);
    }
    if (anim) anim->SetBool("IsShow", isShow);
}

void PanelUp::SetStoneIcons(int stoneCount) {
    totalStones = stoneCount;
    imageStoneIcons.clear();
    if (collectedStoneIcon) {
        imageStoneIcons.push_back(collectedStoneIcon->GetComponent<engine::Image>());
        // The original icon is slot 0, so 3 stones need 2 copies.
        for (int i = 1; i < stoneCount; ++i) {
            engine::GameObject* copy = ObjectCopy::Copy(*collectedStoneIcon, trStoneIconsParent.get());
            // A failed copy still adds a null entry, which keeps each list position equal to its
            // slot number.
            imageStoneIcons.push_back(copy ? copy->GetComponent<engine::Image>() : nullptr);
        }
    }
    collectedStones.assign(static_cast<size_t>(std::max(stoneCount, 0)), nullptr);
}

int PanelUp::CollectStone(const engine::Vector3& stonePos, Constants::StoneType stoneType) {
    // With 3 stones the calls return 0, 1 and 2, the third opens the door, and a fourth returns
    // -1.
    if (collectedStoneCount >= totalStones) return -1;
    int slot = collectedStoneCount;
    size_t kind = static_cast<size_t>(stoneType);
    engine::Image* icon =
        static_cast<size_t>(slot) < imageStoneIcons.size() ? imageStoneIcons[slot].get() : nullptr;
    // The flight is in the world, not under the bar: the bar's own offsets are canvas units.
    if (kind < prefabCollectStoneEffects.size() && prefabCollectStoneEffects[kind] && icon) {
        engine::GameObject* flying =
            engine::Instantiate(prefabCollectStoneEffects[kind].Get(), stonePos, engine::math::kIdentity);
        CollectStoneEffect* effect = flying ? flying->GetComponent<CollectStoneEffect>() : nullptr;
        if (effect) {
            // The flight starts at the stone's x and y but at its own depth: a stone at (3, 2, 0)
            // starts from (3, 2, -1).
            effect->CreateEffect({stonePos.x, stonePos.y, FLIGHT_DEPTH}, *icon);
            collectedStones[slot] = effect;
        }
    }
    // The stone counts even when no effect could be made, so a missing prefab or icon cannot keep
    // the door shut.
    collectedStoneCount += 1;
    if (collectedStoneCount == totalStones) {
        if (LevelExit) LevelExit->Open(true);
        isLevelExitOpened = true;
    }
    return slot;
}

void PanelUp::RemoveFromCollectedStones(int stoneIndex) {
    if (stoneIndex < 0 || static_cast<size_t>(stoneIndex) >= collectedStones.size()) return;
    // The slot may be empty, as for a stone collected without an effect; the count still goes
    // down.
    if (CollectStoneEffect* effect = collectedStones[stoneIndex].get())
        engine::Destroy(&effect->gameObject());
    collectedStones[stoneIndex] = nullptr;
    collectedStoneCount = std::max(collectedStoneCount - 1, 0);
    // A full set has just lost a stone, so the door closes until CollectStone completes the set
    // again.
    if (isLevelExitOpened) {
        isLevelExitOpened = false;
        if (LevelExit) LevelExit->Open(false);
    }
}

void PanelUp::PauseGame() {
    // Flipped before the routine starts, because Pause picks its direction from the new value.
    isGamePaused = !isGamePaused;
    // Without this, a resume 0.2 seconds after a pause would be undone when the old routine
    // reached its freeze at 0.5 seconds.
    StopRoutine(pauseRoutine);
    pauseRoutine = StartRoutine(Pause());
}

void PanelUp::PauseIfPlaying() {
    if (anim && anim->GetBool("IsShow") && !isGamePaused) PauseGame();
}

engine::Routine PanelUp::Pause() {
    if (isGamePaused) {
        ShowHUD(false);
        ShowPauseMenu(true);
        // Game time must keep running here so the menus can move into place; the freeze comes
        // last.
        co_await engine::Seconds(FREEZE_DELAY);
        engine::Time::timeScale = 0;
    } else {
        // Time is released before the menus change, so animations that run on game time can play.
        engine::Time::timeScale = 1;
        ShowHUD(true);
        ShowPauseMenu(false);
    }
}

void PanelUp::ShowDifficulty() {
    if (!TMPDifficulty) return;
    TMPDifficulty->gameObject().SetActive(true);
    // Shows the name of the stored difficulty value as its enum spells it.
    TMPDifficulty->text = engine::EnumName(Tarn::DefaultDataControl::Instance()->Difficulty());
}

} // namespace UIs
