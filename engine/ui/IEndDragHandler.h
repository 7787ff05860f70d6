// Receives the end of a drag it received, wherever the finger is released.
#pragma once

namespace engine {

struct PointerEventData;

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
