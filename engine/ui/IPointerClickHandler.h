// Receives a click: released over the element it was pressed on, within the drag threshold.
#pragma once

namespace engine {

struct PointerEventData;

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace engine
