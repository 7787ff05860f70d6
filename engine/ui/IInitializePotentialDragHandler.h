// Told at the press that a drag may follow; may switch off the drag threshold for this press.
#pragma once

namespace engine {

struct PointerEventData;

class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
