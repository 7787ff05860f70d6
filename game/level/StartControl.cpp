/*
 * Creates a player at a given position through a routine, separately from a sound object it can
 * also spawn. ContinueGame only starts the routine, so the player does not exist yet when it
 * returns.
 */
#include "game/level/StartControl.h"

#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/core/ILevelPanels.h"
#include "game/core/INorix.h"

namespace Game {

void StartControl::Describe(engine::TypeBuilder<StartControl>& b) {
    b.Field("prefabNorix", &StartControl::prefabNorix)
        .Field("prefabNorixSounds", &StartControl::prefabNorixSounds)
        .Field("norixStartPointTag", &StartControl::norixStartPointTag)
        .Field("norixStartPointTest", &StartControl::norixStartPointTest)
        .Field("createDelay", &StartControl::createDelay)
        .Field("isCreateEffect", &StartControl::isCreateEffect)
        .Field("isDisableInput", &StartControl::isDisableInput)
        .Op("CreateNorixSound", &StartControl::CreateNorixSound);
}

void StartControl::ContinueGame(const engine::Vector3& createPos, bool isInvisibleStart) {
    StartRoutine(CreateNorix(createPos, isInvisibleStart));
}

void StartControl::CreateNorixSound() {
    if (prefabNorixSounds) engine::Instantiate(prefabNorixSounds.Get());
}

// The position is taken by value because the routine outlives the call that started it; a
// reference could dangle after the wait.
engine::Routine StartControl::CreateNorix(engine::Vector3 createPos, bool isInvisibleStart) {
    co_await engine::NextFrame();
    engine::GameObject* object = engine::Instantiate(prefabNorix.Get(), createPos, engine::math::kIdentity);
    INorix* norix = object ? object->GetComponent<INorix>() : nullptr;
    // Without an INorix on the root the routine ends here, and the panels and player settings
    // below are not touched.
    if (!norix) {
        engine::Log::Error("Player template \"{}\" has no Norix on its root", prefabNorix.path);
        co_return;
    }
    if (isInvisibleStart) {
        norix->SetInvisible(true);
        ILevelPanels::With("SetMessage(INVISIBLE)", [](ILevelPanels& p) { p.SetMessage("INVISIBLE", -1); });
    }
    norix->SetSwipeControl();
    norix->SetStartTestPoint(isTestStart);
}

} // namespace Game
