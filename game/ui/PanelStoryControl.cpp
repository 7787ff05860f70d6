/*
 * Runs the opening story and then loads the player's current level. Start either plays the
 * animation or, when there is nothing to play, goes straight to completion. The end of the
 * animation and a key or touch seen in Update lead to the same completion call, which isComplete_
 * limits to one run.
 */
#include "game/ui/PanelStoryControl.h"

#include "engine/input/Input.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/persistence/SaveLoad.h"
#include "game/ui/AnimationCompleteControl.h"

namespace UIs {

void PanelStoryControl::Describe(engine::TypeBuilder<PanelStoryControl>& b) {
    b.Field("backgroundStartStory", &PanelStoryControl::backgroundStartStory)
        .Op("StartStoryAnimation", &PanelStoryControl::StartStoryAnimation)
        .Op("StartStoryAnimationComplete", &PanelStoryControl::StartStoryAnimationComplete);
}

void PanelStoryControl::Start() {
    StartStoryAnimation();
}

void PanelStoryControl::StartStoryAnimation() {
    Tarn::SaveLoad* store = Tarn::SaveLoad::Instance();
    // Seen once is enough: a player sent through the first settings again goes straight on.
    if ((store && store->isDisableStory) || Tarn::DefaultDataControl::Instance()->IsStartStoryShowed()) {
        StartStoryAnimationComplete();
        return;
    }
    if (!backgroundStartStory) {
        // Without a story object no animation could report its end, so the scene moves on at once.
        StartStoryAnimationComplete();
        return;
    }
    if (auto* control = backgroundStartStory->GetComponent<AnimationCompleteControl>()) {
        engine::Ref<PanelStoryControl> self = this;
        // Subscribed before the object is activated, so an early completion is not missed.
        subscription_ = control->Subscribe([self] {
            if (self) self->StartStoryAnimationComplete();
        });
    }
    backgroundStartStory->SetActive(true);
    isStarted_ = true;
}

void PanelStoryControl::Update() {
    // Input counts only while the story is playing, between activation and completion.
    if (!isStarted_ || isComplete_) return;
    bool pressed = engine::Input::anyKeyDown();
    for (const engine::Touch& touch : engine::Input::touches())
        pressed = pressed || touch.phase == engine::TouchPhase::Began;
    if (pressed) StartStoryAnimationComplete();
}

void PanelStoryControl::StartStoryAnimationComplete() {
    if (isComplete_) return;
    // Set before the calls below, so a late animation callback cannot load the level twice.
    isComplete_ = true;
    Tarn::DefaultDataControl::Instance()->SetStartStoryShowed(true);
    Tarn::PlayerDataControl::Instance()->LoadCurrentLevel();
}

void PanelStoryControl::OnDestroy() {
    // A zero subscription_ means the story never subscribed, so there is nothing to undo.
    if (!subscription_ || !backgroundStartStory) return;
    if (auto* control = backgroundStartStory->GetComponent<AnimationCompleteControl>())
        control->Unsubscribe(subscription_);
}

} // namespace UIs
