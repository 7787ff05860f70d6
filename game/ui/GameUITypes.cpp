#include "game/ui/GameUITypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/ButtonActivator.h"
#include "game/ui/ButtonController.h"
#include "game/ui/ButtonDragDrop.h"
#include "game/ui/CollectStoneEffect.h"
#include "game/ui/PanelButtonAdjust.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelGolds.h"
#include "game/ui/PanelHUD.h"
#include "game/ui/PanelHelpScreen.h"
#include "game/ui/PanelLevelComplete.h"
#include "game/ui/PanelLevelStart.h"
#include "game/ui/PanelMenuHome.h"
#include "game/ui/PanelMessage.h"
#include "game/ui/PanelPause.h"
#include "game/ui/PanelStones.h"
#include "game/ui/PanelUp.h"

namespace UIs {

void RegisterGameUITypes(engine::ComponentRegistry& registry) {
    if (registry.Has("PanelHUD")) return;
    registry.Register<PanelButtons>("PanelButtons");
    registry.Register<ButtonController>("ButtonController");
    registry.Register<PanelButtonAdjust>("PanelButtonAdjust");
    registry.Register<ButtonDragDrop>("ButtonDragDrop");
    registry.Register<PanelHUD>("PanelHUD");
    registry.Register<ButtonActivator>("ButtonActivator");
    registry.Register<PanelDeath>("PanelDeath");
    registry.Register<PanelLevelStart>("PanelLevelStart");
    registry.Register<PanelGolds>("PanelGolds");
    registry.Register<PanelLevelComplete>("PanelLevelComplete");
    registry.Register<PanelUp>("PanelUp");
    registry.Register<CollectStoneEffect>("CollectStoneEffect");
    registry.Register<PanelStones>("PanelStones");
    registry.Register<PanelMenuHome>("PanelMenuHome");
    registry.Register<PanelPause>("PanelPause");
    registry.Register<PanelMessage>("PanelMessage");
    registry.Register<PanelHelpScreen>("PanelHelpScreen");
}

} // namespace UIs
