// A pressable element. onPress on the press, onRelease when that press ends, onClick on a click
// (released over the button without exceeding the drag threshold). A button that is not
// interactable still takes the pointer, so nothing behind it reacts, but calls nothing.
#pragma once
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;
    UIEvent<> onPress;
    UIEvent<> onRelease;

    static void Describe(TypeBuilder<Button>& b);

    // Runs onClick as a tap would, when interactable (keyboard shortcuts and scripted runs).
    void Click();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
