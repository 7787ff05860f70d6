/*
 * Runs the exit door, from opening to the end of the level. Open sets the passable flag on
 * LevelExitTrigger at once and schedules or cancels the visible opening. When the trigger reports
 * an entry, LevelComplete spawns the effect and passes the completion on to GameControl.
 */
#include "game/level/LevelExit.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "game/audio/NorixSounds.h"
#include "game/core/ILevelPanels.h"
#include "game/level/GameControl.h"
#include "game/level/LevelExitTrigger.h"

namespace Game {

void LevelExit::Describe(engine::TypeBuilder<LevelExit>& b) {
    b.Field("prefabLevelCompleteEffect", &LevelExit::prefabLevelCompleteEffect)
        .Field("doorEffect", &LevelExit::doorEffect)
        .Field("clipDoorOpen", &LevelExit::clipDoorOpen)
        .Op("Open", &LevelExit::Open)
        .Op("OpenDoor", &LevelExit::OpenDoor);
}

void LevelExit::Awake() {
    animator = GetComponentInChildren<engine::Animator>();
    levelExitTrigger = GetComponentInChildren<LevelExitTrigger>();
    gameControl = engine::FindObjectOfType<GameControl>();
}

void LevelExit::Start() {
    ILevelPanels::With("SetLevelExit", [this](ILevelPanels& p) { p.SetLevelExit(*this); });
}

void LevelExit::Open(bool isOpen) {
    if (isOpen) {
        Invoke(&LevelExit::OpenDoor, OPEN_DOOR_DELAY);
    } else {
        // A stone given back before the opening played: the door stays shut.
        CancelInvoke(&LevelExit::OpenDoor);
        SetAnimatorOpen(false);
        if (doorEffect) doorEffect->SetActive(false);
    }
    if (levelExitTrigger) levelExitTrigger->IsDoorOpen = isOpen;
}

// Only the look and sound of opening. Called on its own, it leaves the trigger's IsDoorOpen
// unchanged.
void LevelExit::OpenDoor() {
    SetAnimatorOpen(true);
    if (doorEffect) doorEffect->SetActive(true);
    Sounds::NorixSounds::Instance()->PlaySound(clipDoorOpen, 1, DOOR_OPEN_PITCH);
}

void LevelExit::LevelComplete(const engine::Vector3& norixPos) {
    if (prefabLevelCompleteEffect)
        engine::Instantiate(prefabLevelCompleteEffect.Get(), norixPos, engine::math::kIdentity);
    if (gameControl) gameControl->LevelComplete();
}

void LevelExit::SetAnimatorOpen(bool isOpen) {
    if (animator) animator->SetBool("IsOpen", isOpen);
}

} // namespace Game
