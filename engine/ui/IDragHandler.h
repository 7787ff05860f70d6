// Receives each movement of a drag; having this handler is what makes an element draggable.
#pragma once

namespace engine {

struct PointerEventData;

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
