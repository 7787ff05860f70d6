/*
 * Enters the UI component classes into the engine's registry, each under a string name. One
 * function registers the whole group in a single pass, and a check at its top makes repeated calls
 * harmless. Helpers such as AppURL, LevelTitle, MenuScreen and ObjectCopy have only static methods
 * and are not Behaviours, so they have no entry here.
 */
#include "game/ui/GameUITypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ui/AnimationCompleteControl.h"
#include "game/ui/ButtonActivator.h"
#include "game/ui/ButtonClickSound.h"
#include "game/ui/ButtonController.h"
#include "game/ui/ButtonDragDrop.h"
#include "game/ui/ButtonOtherGames.h"
#include "game/ui/CanvasBackground.h"
#include "game/ui/CollectStoneEffect.h"
#include "game/ui/PanelButtonAdjust.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PanelDarkBloom.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelDemoEnd.h"
#include "game/ui/PanelFade.h"
#include "game/ui/PanelGolds.h"
#include "game/ui/PanelHUD.h"
#include "game/ui/PanelHelpScreen.h"
#include "game/ui/PanelLevelComplete.h"
#include "game/ui/PanelLevelStart.h"
#include "game/ui/PanelMenuHome.h"
#include "game/ui/PanelMessage.h"
#include "game/ui/PanelOtherGames.h"
#include "game/ui/PanelPause.h"
#include "game/ui/PanelRateUs.h"
#include "game/ui/PanelSettings.h"
#include "game/ui/PanelShop.h"
#include "game/ui/PanelStones.h"
#include "game/ui/PanelStoryControl.h"
#include "game/ui/PanelUp.h"
#include "game/ui/ScaleAnimation.h"
#include "game/ui/SplashControl.h"

namespace UIs {

void RegisterGameUITypes(engine::ComponentRegistry& registry) {
    // PanelHUD stands for the whole group: the entries are added together, so if this one is
    // present an earlier call has added the rest. The string must stay equal to the key PanelHUD
    // is registered under below; if they differed, a second call would register everything again.
    if (registry.Has("PanelHUD")) return;
    // A new component needs its include above and a line here. The key is a plain string that does
    // not follow a rename of the class, so data that uses the old key keeps working only while the
    // string stays.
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
    // The key leaves out the Splash namespace, so a class of the same name from another namespace
    // would need a different key.
    registry.Register<Splash::SplashControl>("SplashControl");
    registry.Register<PanelSettings>("PanelSettings");
    registry.Register<PanelRateUs>("PanelRateUs");
    registry.Register<PanelOtherGames>("PanelOtherGames");
    registry.Register<ButtonOtherGames>("ButtonOtherGames");
    registry.Register<PanelShop>("PanelShop");
    registry.Register<PanelStoryControl>("PanelStoryControl");
    registry.Register<AnimationCompleteControl>("AnimationCompleteControl");
    registry.Register<PanelDemoEnd>("PanelDemoEnd");
    registry.Register<PanelDarkBloom>("PanelDarkBloom");
    registry.Register<PanelFade>("PanelFade");
    registry.Register<ScaleAnimation>("ScaleAnimation");
    registry.Register<ButtonClickSound>("ButtonClickSound");
    registry.Register<CanvasBackground>("CanvasBackground");
}

} // namespace UIs
