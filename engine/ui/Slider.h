// A value from 0 to 1 set by pressing or dragging along the slider. The handle's anchors (and the
// fill's) follow the value along the slider's direction inside their parent, the slide area.
// Dragging starts at the first movement: the drag threshold does not hold a slider back.
#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    Ref<RectTransform> handleRect;
    Ref<RectTransform> fillRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Called with the new value whenever it changes through SetValue or the pointer.
    UIEvent<float> onValueChanged;

    static void Describe(TypeBuilder<Slider>& b);

    float value() const { return value_; }
    // Clamps to 0..1; notifies only when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value a pointer at this screen point selects.
    float ValueAt(Vector2 screenPoint) const;

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

  private:
    void UpdateVisuals();
    float value_ = 0;
};

} // namespace engine

ENGINE_ENUM(engine::SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
