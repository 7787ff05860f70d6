// Receives the release of a press this element took, wherever the finger is then.
#pragma once

namespace engine {

struct PointerEventData;

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace engine
