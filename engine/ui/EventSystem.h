// Turns the frame's touches into UI events. Per finger: press, release, click (released over the
// element it was pressed on without moving more than pixelDragThreshold from the press), drag begin
// (once it has moved more than the threshold), drag, drop (the drag ended over an element) and drag
// end. Events go to the first object, from the top-most raycast target up through its parents, that
// has a handler for them, and to every enabled handler on that object. Runs at the start of each frame,
// after input is collected, whatever the time scale.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/System.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class GameObject;

class EventSystem : public System {
  public:
    // Pixels a finger must move from its press before a drag starts and a click is lost.
    int pixelDragThreshold = 10;

    // Makes sure the input system exists first, so its touches are collected before they are read.
    EventSystem();
    // The current runtime's event system.
    static EventSystem& Get();

    // True when the finger is down this frame (or lifted this frame) over a raycast target.
    bool IsPointerOverUI(int fingerId) const;
    // The top-most raycast target at a screen point, or null.
    GameObject* RaycastTop(Vector2 screenPoint) const;

    // Delivers one frame of touches in order; FrameBegin feeds the input's touch list through here.
    void Process(const std::vector<Touch>& touches);
    void FrameBegin() override;

  private:
    void Press(PointerEventData& data, GameObject* hit);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> overUI_;
};

} // namespace engine
