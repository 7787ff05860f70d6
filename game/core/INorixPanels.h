// What the player asks of the game scene's panels: the movement buttons (whose player it is, and that it
// died), the message line and the death panel. The HUD implements it on one component of its canvas; a
// scene without a HUD (tests, bare level scenes) logs the calls instead.
#pragma once
#include "game/core/SceneInterface.h"

#include <string>

namespace Game {

class InputControl;

class INorixPanels : public Game::SceneInterface<INorixPanels> {
  public:
    static constexpr const char* PROVIDER = "HUD";
    virtual ~INorixPanels() = default;

    // The buttons now steer this player and take presses again (a new player after a continue).
    virtual void SetInputControl(InputControl& inputControl) = 0;
    // The buttons ignore every press until the next player registers; held directions are dropped.
    virtual void ButtonsDeath() = 0;
    virtual void StopMessage() = 0;
    // The message line shows `message` until hidden (a timed bonus's name while it runs).
    virtual void SetMessage(const std::string& message) = 0;
    virtual void HideMessage() = 0;
    virtual void ShowPanelDeath(bool isShow) = 0;
};

} // namespace Game
