// The story scene: plays the opening story once per installation, then starts the player's level.
// A tap or key skips the rest of it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

namespace UIs {

class PanelStoryControl : public engine::Behaviour {
  public:
    // The story animation, inactive until it starts; it carries an AnimationCompleteControl.
    engine::Ref<engine::GameObject> backgroundStartStory;

    static void Describe(engine::TypeBuilder<PanelStoryControl>& b);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartStoryAnimation();
    // Marks the story seen and moves on; only the first call of a scene does anything.
    void StartStoryAnimationComplete();

  private:
    bool isStarted_ = false;
    bool isComplete_ = false;
    int subscription_ = 0;
};

} // namespace UIs
