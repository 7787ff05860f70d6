/*
 * Converts pointer positions into a number from 0 to 1, and that number into anchors for the
 * handle and fill. A press or drag goes through ValueAt to SetValue, which stores the clamped
 * number, moves the visuals and then notifies. Loaded content writes the field directly, so Awake
 * repeats the clamping and the visual update without notifying.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/ElementLayout.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace engine {

namespace {
int Axis(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
float Clamped(float v) {
    return std::isfinite(v) ? math::Clamp01(v) : 0.0f;
}
} // namespace

void Slider::Describe(TypeBuilder<Slider>& b) {
    DescribeSelectable(b);
    b.Field("value", &Slider::value_)
        .Field("handleRect", &Slider::handleRect)
        .Field("fillRect", &Slider::fillRect)
        .Field("direction", &Slider::direction)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Op("SetValue", &Slider::SetValue);
}

void Slider::Awake() {
    Selectable::Awake();
    value_ = Clamped(value_); // content may say anything
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compares the stored values, after clamping: at 1, SetValue(5) stores 1 again and stays
    // silent. Listeners run after the visuals have moved.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    UpdateVisuals();
}

float Slider::ValueAt(Vector2 screenPoint) const {
    // The handle moves inside its parent; without a handle the fill's parent, else the slider itself.
    const RectTransform* area = handleRect ? handleRect.get() : fillRect.get();
    ElementLayout l = area ? ElementLayout::ParentOf(area->gameObject()) : ElementLayout::Of(gameObject());
    int a = Axis(direction);
    // An area without extent along the axis would mean dividing by zero, so the value stays as it
    // was.
    if (l.size[a] <= 0) return value_;
    // With the area starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when
    // reversed.
    float t = (l.FromScreen(screenPoint)[a] - l.min[a]) / l.size[a];
    return Clamped(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) SetValue(ValueAt(eventData.position));
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) SetValue(ValueAt(eventData.position));
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::UpdateVisuals() {
    int a = Axis(direction);
    bool reversed = Reversed(direction);
    float at = reversed ? 1 - value_ : value_;
    // Equal anchors pin the handle to one point on the axis; the other axis keeps its authored
    // anchors.
    if (RectTransform* h = handleRect.get()) h->anchorMin[a] = h->anchorMax[a] = at;
    if (RectTransform* f = fillRect.get()) {
        // The fill grows from the end where the value is 0: a value of 0.25 spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        f->anchorMin[a] = reversed ? at : 0;
        f->anchorMax[a] = reversed ? 1 : at;
    }
}

} // namespace engine
