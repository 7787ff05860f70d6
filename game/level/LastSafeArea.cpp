/*
 * Looks up the scene's GameControl on waking and keeps a reference to it.
 */
#include "game/level/LastSafeArea.h"

#include "engine/core/Runtime.h"
#include "game/level/GameControl.h"

namespace Game {

void LastSafeArea::Awake() {
    gameControl = engine::FindObjectOfType<GameControl>();
}

} // namespace Game
