// Receives the start of a drag: the finger moved past the drag threshold after pressing here.
#pragma once

namespace engine {

struct PointerEventData;

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
