// Tells whoever listens that the animation of its object has ended; the animation's last event
// calls AnimationComplete.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

#include <functional>
#include <vector>

namespace UIs {

class AnimationCompleteControl : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;

    static void Describe(engine::TypeBuilder<AnimationCompleteControl>& b);

    // Returns an id for Unsubscribe.
    int Subscribe(Callback callback);
    void Unsubscribe(int id);
    // Calls every subscriber; one that unsubscribes during the call is still called this time.
    void AnimationComplete();

  private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> ActionAnimationComplete;
    int nextId_ = 1;
};

} // namespace UIs
