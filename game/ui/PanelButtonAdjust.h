// The settings screen on which the user drags copies of the three movement buttons to a layout of
// their own. The designer's placement is recorded once as the default layout; drops store the
// current layout, which the game scene's buttons take the next time the HUD is shown.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace Tarn {
class SV2;
}

namespace UIs {

class PanelButtonAdjust : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> background; // the screen, shown and hidden as a whole
    engine::Ref<engine::GameObject> buttonLeft;
    engine::Ref<engine::GameObject> buttonRight;
    engine::Ref<engine::GameObject> buttonJump;

    static void Describe(engine::TypeBuilder<PanelButtonAdjust>& b);

    void ShowPanelButtonAdjust(bool isShow);
    // The first start records the designer layout as default and current; later starts show the
    // user's layout on the handles.
    void SaveFirstPositions();
    // Stores the handle's place as the current layout of button 0 (left), 1 (right) or 2 (jump).
    void SetButtonNewPositions(engine::GameObject& button, int buttonIndex);
    // Back to the designer layout.
    void ResetPositions();
    static void DataToButton(engine::GameObject& button, const Tarn::SV2& data);
    static void ButtonToData(const engine::GameObject& button, Tarn::SV2& data);

  private:
    engine::GameObject* Handle(int buttonIndex) const;
};

} // namespace UIs
