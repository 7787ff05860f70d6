// A draggable handle of the button-layout screen. It follows the finger but never leaves the screen
// (a step that would put a corner off it is not taken, while the finger's reference still moves on);
// a drop stores its place as the user's layout.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"

namespace engine {
class RectTransform;
}

namespace UIs {

class PanelButtonAdjust;

class ButtonDragDrop : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IDropHandler {
  public:
    engine::Ref<PanelButtonAdjust> panelButtonAdjust;
    int buttonIndex = 0;                     // 0 left, 1 right, 2 jump
    engine::Vector2 lastMousePosition{0, 0}; // screen pixels at the previous drag event

    static void Describe(engine::TypeBuilder<ButtonDragDrop>& b);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    // Every corner within [0, width) × [0, height) of the screen.
    static bool IsRectTransformInsideSreen(const engine::RectTransform& rect);
};

} // namespace UIs
