// Receives a drag that ended over this element (the dragged element itself included).
#pragma once

namespace engine {

struct PointerEventData;

class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

} // namespace engine
