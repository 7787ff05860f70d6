// Makes a canvas the main camera's backdrop: it is drawn behind the world instead of over it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace UIs {

class CanvasBackground : public engine::Behaviour {
  public:
    engine::Ref<engine::Canvas> canvas; // this object's canvas when unset

    static void Describe(engine::TypeBuilder<CanvasBackground>& b);

    // In Start, not at creation: the scene's camera may come after the canvas in the scene file.
    void Start() override;
};

} // namespace UIs
