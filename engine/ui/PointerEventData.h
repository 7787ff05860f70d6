// What a pointer handler is told: which finger, where it is and where it was pressed (screen pixels,
// origin bottom left), and which objects the event system has picked for it.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0}; // since the previous event of this finger
    Vector2 pressPosition{0, 0};
    Ref<GameObject> pointerEnter;    // the top-most raycast target under the finger now
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the raycast target the press landed on
    Ref<GameObject> pointerDrag;     // the object that takes drag events
    bool dragging = false;
    // Still a click: pressed here and not moved past the drag threshold.
    bool eligibleForClick = false;
    // A potential-drag handler clears this to start dragging at the first movement (sliders).
    bool useDragThreshold = true;
};

} // namespace engine
