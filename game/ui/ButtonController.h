// One in-game movement button: a press sends its command to the button panel, a release of a
// direction button stops (the jump button's release sends nothing).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "game/ui/ButtonType.h"

namespace UIs {

class PanelButtons;

class ButtonController : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
  public:
    engine::Ref<PanelButtons> panelButtons;
    ButtonType buttonType = ButtonType::LEFT;

    static void Describe(engine::TypeBuilder<ButtonController>& b);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace UIs
