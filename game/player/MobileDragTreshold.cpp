/*
 * Rescales the event system's drag threshold at start: 10 pixels become 20 at 320 dpi and stay 10
 * at 80 dpi.
 */
#include "game/player/MobileDragTreshold.h"

#include "engine/core/Screen.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Game {

void MobileDragTreshold::Start() {
    engine::EventSystem& events = engine::EventSystem::Get();
    int threshold = events.pixelDragThreshold;
    events.pixelDragThreshold = std::max(threshold, static_cast<int>(threshold * engine::Screen::dpi / 160));
}

} // namespace Game
