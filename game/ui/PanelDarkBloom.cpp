/*
 * Registers the panel for its scene and activates the fade overlay on request, but only while
 * DefaultDataControl flags a first start of the level.
 */
#include "game/ui/PanelDarkBloom.h"

#include "game/persistence/DefaultDataControl.h"

namespace UIs {

void PanelDarkBloom::Describe(engine::TypeBuilder<PanelDarkBloom>& b) {
    b.Field("fadeScreen", &PanelDarkBloom::fadeScreen).Op("ShowFadeScreen", &PanelDarkBloom::ShowFadeScreen);
}

void PanelDarkBloom::Awake() {
    RegisterInstance(*this);
}

void PanelDarkBloom::ShowFadeScreen() {
    if (Tarn::DefaultDataControl::Instance()->IsLevelFirstStart && fadeScreen) fadeScreen->SetActive(true);
}

} // namespace UIs
