// Shared by Button and Slider: the interactable switch and the tint of the target graphic for the
// normal, pressed and disabled looks.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic that shows the tint; defaults to the Graphic on the same object.
    Ref<Graphic> targetGraphic;

    // Interactable and enabled on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void Awake() override;
    // The interactable flag is a plain field, so the tint follows it once a frame.
    void LateUpdate() override;
    void OnDisable() override;

  protected:
    template <class T> static void DescribeSelectable(TypeBuilder<T>& b) {
        b.Field("interactable", &Selectable::interactable)
            .Field("normalColor", &Selectable::normalColor)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("targetGraphic", &Selectable::targetGraphic);
    }
    void ApplyTint();

  private:
    bool pressed_ = false;
};

} // namespace engine
