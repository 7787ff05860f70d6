/*
 * Keeps the level's gold count and rewrites the label after each change made through its methods.
 * SetGolds adds to the count instead of replacing it: from 0, calls with 5 and then -2 leave 3 on
 * display.
 */
#include "game/ui/PanelGolds.h"

#include "engine/ui/Text.h"

#include <string>

namespace UIs {

void PanelGolds::Describe(engine::TypeBuilder<PanelGolds>& b) {
    b.Field("TMPCubePoints", &PanelGolds::TMPCubePoints)
        .Op("SetGolds", &PanelGolds::SetGolds)
        .Op("SetGoldText", &PanelGolds::SetGoldText)
        .Op("ResetGolds", &PanelGolds::ResetGolds);
}

void PanelGolds::Awake() {
    RegisterInstance(*this);
}

void PanelGolds::Start() {
    SetGoldText();
}

void PanelGolds::SetGolds(int goldAmount) {
    CurrentLevelGolds += goldAmount;
    SetGoldText();
}

void PanelGolds::SetGoldText() {
    if (TMPCubePoints) TMPCubePoints->text = std::to_string(CurrentLevelGolds);
}

void PanelGolds::ResetGolds() {
    CurrentLevelGolds = 0;
    SetGoldText();
}

} // namespace UIs
