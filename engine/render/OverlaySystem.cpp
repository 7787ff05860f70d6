#include "engine/render/OverlaySystem.h"

#include "engine/core/Runtime.h"

namespace engine {

OverlayDrawList& OverlaySystem::List() {
    return Runtime::Current().GetSystem<OverlaySystem>().list();
}

} // namespace engine
