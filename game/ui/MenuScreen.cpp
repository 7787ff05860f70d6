/*
 * Switches a screen's background object on or off and brings the main menu back only on a real
 * change from shown to hidden.
 */
#include "game/ui/MenuScreen.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/ui/PanelMenuHome.h"

namespace UIs {

void MenuScreen::Show(const engine::Ref<engine::GameObject>& background, bool isShow) {
    if (!background || background->activeSelf() == isShow) return;
    background->SetActive(isShow);
    // Opening leaves the menu as it is; closing without a PanelMenuHome instance just hides the
    // background.
    if (!isShow)
        if (PanelMenuHome* menu = PanelMenuHome::Instance()) menu->ShowPanelMenuHome(true);
}

bool MenuScreen::IsBackPressed(const engine::Ref<engine::GameObject>& background) {
    return background && background->activeSelf() && engine::Input::GetKeyDown(engine::Key::Escape);
}

} // namespace UIs
