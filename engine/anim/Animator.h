// Plays an AnimatorController on its object: bool and trigger parameters pick the state, the state's
// clip poses the object and its children, and clip events call operations by name on the object.
// Runs after Update (in LateUpdate), in game time, or in real time when the controller says
// "unscaled" so panels still move while the game is paused. Deactivating the object or disabling
// the animator and turning it on again starts over: default state, default parameter values.
#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Animator : public Behaviour {
  public:
    // Content path of the controller without extension: "animators/PanelSlide".
    std::string controller;

    static void Describe(TypeBuilder<Animator>& b);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void ToggleBool(const std::string& name);
    // Stays set until a transition that needs it is taken.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Uses this controller instead of the one named by the field.
    void SetController(std::shared_ptr<const AnimatorController> runtimeController);
    const AnimatorController* runtimeController() const { return controller_.get(); }
    // The state playing (the one being blended to during a transition); empty before the first update.
    std::string currentStateName() const;
    // Time in the current state as a fraction of its clip (grows past 1 while a loop repeats).
    float normalizedTime() const;
    bool isInTransition() const { return blend_.active; }

    // One step of `dt` seconds: time, events, transitions, pose. LateUpdate calls it each frame.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    struct Blend {
        bool active = false;
        float elapsed = 0, duration = 0;
        std::vector<float> from; // per curve of the state blended to
    };

    bool EnsureLoaded();
    void Restart();
    void ResolveTargets();
    int Parameter(const std::string& name, bool trigger) const;
    void Enter(int state, float blend);
    bool TryTransition();
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void FireEvents(float from, float to);
    void CallEvent(const AnimationClip::Event& event);
    void ApplyPose();
    GameObject* Target(size_t curve) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::string loadedPath_;
    bool codeController_ = false;
    std::vector<bool> values_; // bool value or trigger set, per parameter
    int state_ = -1;
    float time_ = 0; // seconds into the state's clip
    Blend blend_;
    std::vector<std::vector<Ref<GameObject>>> targets_; // per state, per curve
    mutable std::set<std::string> reported_;            // unknown parameter names, warned about once
    bool wasDisabled_ = false;
    unsigned restarts_ = 0;
};

} // namespace engine
