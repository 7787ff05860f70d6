/*
 * Keeps callbacks in a list under rising ids and calls them in subscription order when the
 * registered AnimationComplete op fires.
 */
#include "game/ui/AnimationCompleteControl.h"

#include <algorithm>

namespace UIs {

void AnimationCompleteControl::Describe(engine::TypeBuilder<AnimationCompleteControl>& b) {
    b.Op("AnimationComplete", &AnimationCompleteControl::AnimationComplete);
}

int AnimationCompleteControl::Subscribe(Callback callback) {
    ActionAnimationComplete.push_back({nextId_, std::move(callback)});
    return nextId_++;
}

void AnimationCompleteControl::Unsubscribe(int id) {
    std::erase_if(ActionAnimationComplete, [id](const Entry& e) { return e.id == id; });
}

void AnimationCompleteControl::AnimationComplete() {
    // Loops over a copy, so a callback may subscribe or unsubscribe without invalidating the loop;
    // one added meanwhile waits for the next call.
    std::vector<Entry> listeners = ActionAnimationComplete;
    for (const Entry& e : listeners)
        if (e.callback) e.callback();
}

} // namespace UIs
