#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderList.h"

namespace engine {

void Renderer::OnEnable() {
    if (listed_) return;
    Runtime::Current().GetSystem<RenderList>().Add(*this);
    listed_ = true;
}

void Renderer::OnDisable() {
    if (!listed_) return;
    // The list may already be gone while the runtime tears down.
    if (auto* list = Runtime::Current().FindSystem<RenderList>()) list->Remove(*this);
    listed_ = false;
}

void Renderer::OnDestroy() {
    OnDisable();
}

} // namespace engine
