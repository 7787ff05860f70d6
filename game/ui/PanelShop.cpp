/*
 * Shows or hides the shop screen through the shared MenuScreen helper, and closes it when that
 * helper reports a back press for its background.
 */
#include "game/ui/PanelShop.h"

#include "game/ui/MenuScreen.h"

namespace UIs {

void PanelShop::Describe(engine::TypeBuilder<PanelShop>& b) {
    b.Field("background", &PanelShop::background).Op("ShowPanelShop", &PanelShop::ShowPanelShop);
}

void PanelShop::Awake() {
    RegisterInstance(*this);
}

void PanelShop::Update() {
    if (MenuScreen::IsBackPressed(background)) ShowPanelShop(false);
}

void PanelShop::ShowPanelShop(bool isShow) {
    MenuScreen::Show(background, isShow);
}

} // namespace UIs
