// What the player asks of the game scene's panels: the movement buttons (whose player it is, and that it
// died), the message line and the death panel. The HUD implements it on one component of its canvas; a
// scene without a HUD (tests, bare level scenes) logs the calls instead.
#pragma once
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Game {

class InputControl;

class INorixPanels {
  public:
    virtual ~INorixPanels() = default;

    // The buttons now steer this player and take presses again (a new player after a continue).
    virtual void SetInputControl(InputControl& inputControl) = 0;
    // The buttons ignore every press until the next player registers; held directions are dropped.
    virtual void ButtonsDeath() = 0;
    virtual void StopMessage() = 0;
    virtual void ShowPanelDeath(bool isShow) = 0;

    // Calls `call` on the scene's HUD, or logs that there is none.
    template <class F> static void With(const char* what, F&& call) {
        if (INorixPanels* panels = engine::FindObjectOfType<INorixPanels>())
            call(*panels);
        else
            engine::Log::Info("No HUD in the scene: {} skipped", what);
    }
};

} // namespace Game
