// Moves its element with a dragging finger, pixel for pixel. With keepOnScreen, a step that would
// put any corner off the screen is not taken; the finger's reference still advances, so the element
// does not jump when the finger comes back.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/IDragHandler.h"

namespace Sandbox {

class DragMover : public engine::Behaviour, public engine::IDragHandler {
  public:
    bool keepOnScreen = true;

    static void Describe(engine::TypeBuilder<DragMover>& b);

    void OnDrag(engine::PointerEventData& eventData) override;
};

} // namespace Sandbox
