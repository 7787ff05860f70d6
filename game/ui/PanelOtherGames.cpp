/*
 * Shows and hides one background object through the MenuScreen helpers shared with other screens,
 * and polls in every Update for the back press that closes it.
 */
#include "game/ui/PanelOtherGames.h"

#include "game/ui/MenuScreen.h"

namespace UIs {

void PanelOtherGames::Describe(engine::TypeBuilder<PanelOtherGames>& b) {
    b.Field("background", &PanelOtherGames::background)
        .Op("ShowPanelOtherGames", &PanelOtherGames::ShowPanelOtherGames);
}

void PanelOtherGames::Awake() {
    RegisterInstance(*this);
}

void PanelOtherGames::Update() {
    if (MenuScreen::IsBackPressed(background)) ShowPanelOtherGames(false);
}

void PanelOtherGames::ShowPanelOtherGames(bool isShow) {
    MenuScreen::Show(background, isShow);
}

} // namespace UIs
