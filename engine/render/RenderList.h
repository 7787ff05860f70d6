// The renderers that are enabled on active objects, in the order they were enabled; what the
// renderer walks each frame instead of every component of every object.
#pragma once
#include "engine/core/System.h"

#include <vector>

namespace engine {

class Renderer;

class RenderList : public System {
  public:
    void Add(Renderer& renderer) { renderers_.push_back(&renderer); }
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

  private:
    std::vector<Renderer*> renderers_;
};

} // namespace engine
