/*
 * Looks up the scene's GameControl once at creation and keeps it.
 */
#include "game/core/LastSafeArea.h"

#include "engine/core/Runtime.h"
#include "game/core/GameControl.h"

namespace Game {

void LastSafeArea::Awake() {
    gameControl = engine::FindObjectOfType<GameControl>();
}

} // namespace Game
