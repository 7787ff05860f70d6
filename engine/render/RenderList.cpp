#include "engine/render/RenderList.h"

#include <algorithm>

namespace engine {

// Keeps the order: equal-depth transparent objects draw in it.
void RenderList::Remove(Renderer& renderer) {
    std::erase(renderers_, &renderer);
}

} // namespace engine
