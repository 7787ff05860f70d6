/*
 * Finds the current runtime's overlay system and hands out references to its two frame lists.
 */
#include "engine/render/OverlaySystem.h"

#include "engine/core/Runtime.h"

namespace engine {

OverlayDrawList& OverlaySystem::List() {
    return Runtime::Current().GetSystem<OverlaySystem>().list();
}

OverlayDrawList& OverlaySystem::BackgroundList() {
    return Runtime::Current().GetSystem<OverlaySystem>().background();
}

} // namespace engine
