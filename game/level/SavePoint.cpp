/*
 * Makes itself the active checkpoint when something enters it, unless it already is.
 */
#include "game/level/SavePoint.h"

#include "engine/core/Runtime.h"
#include "game/level/LevelSaveControl.h"

namespace Game {

void SavePoint::Awake() {
    levelSaveControl = engine::FindObjectOfType<LevelSaveControl>();
}

void SavePoint::OnTriggerEnter(engine::Collider&) {
    if (IsTriggered || !levelSaveControl) return;
    // A point at height 2 returns the player at 3.5.
    levelSaveControl->savedPosition = transform().position() + engine::Vector3{0, NORIX_HEIGHT_ABOVE, 0};
    levelSaveControl->SaveLevel(*this);
}

} // namespace Game
