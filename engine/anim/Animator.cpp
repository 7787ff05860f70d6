/*
 * Plays the states of an AnimatorController on an object and its children. LateUpdate picks the
 * time step and Advance does the work: it moves the clip time, fires the events passed, writes the
 * pose and then tries one transition. Bools and triggers set by other code wait in values_ until
 * TryTransition looks at them. Events can call back into the animator, so restarts_ counts the
 * restarts and lets a running Advance or FireEvents notice that its state is gone.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatedValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Clip time for a state's running time: loops wrap, other clips hold their last pose.
float ClipTime(const AnimationClip& clip, float time) {
    // Also keeps fmod from dividing by zero. With length 2 and time 5, a loop gives 1 and other
    // clips give 2.
    if (clip.length <= 0) return 0;
    return clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& b) {
    b.Field("controller", &Animator::controller)
        .Op("SetTrigger", &Animator::SetTrigger)
        .Op("ResetTrigger", &Animator::ResetTrigger)
        .Op("ToggleBool", &Animator::ToggleBool);
}

bool Animator::EnsureLoaded() {
    // A controller set by code takes precedence over the field. The path is noted before loading,
    // so a load that yields nothing is not repeated every frame, only when the field changes.
    if (!codeController_ && loadedPath_ != controller) {
        loadedPath_ = controller;
        controller_ = controller.empty() ? nullptr : AnimatorController::Load(controller);
        Restart();
    }
    return controller_ != nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> runtimeController) {
    // Read before the move below, which empties the pointer.
    codeController_ = runtimeController != nullptr;
    controller_ = std::move(runtimeController);
    // After a null controller the field counts as already loaded, so the animator stays idle until
    // the field changes.
    loadedPath_ = codeController_ ? "" : controller;
    Restart();
}

// State -1 means that nothing has been entered yet; the next Advance enters the default state.
void Animator::Restart() {
    ++restarts_;
    values_.clear();
    state_ = -1;
    time_ = 0;
    blend_ = {};
    if (!controller_) return;
    // values_ runs parallel to the controller's parameters. Triggers start unset whatever their
    // default says.
    for (auto& p : controller_->parameters)
        values_.push_back(!p.isTrigger && p.defaultValue);
    ResolveTargets();
}

void Animator::ResolveTargets() {
    targets_.clear();
    for (auto& s : controller_->states) {
        auto& list = targets_.emplace_back();
        for (auto& c : s.clip.curves) {
            Transform* t = transform().Find(c.path);
            if (!t)
                Log::Warning("Animator on \"{}\": {} state \"{}\" animates \"{}\", which is not there",
                             name(), controller_->file, s.name, c.path);
            // A missing child still takes a slot, as targets_ is indexed by state and curve
            // number.
            list.push_back(t ? &t->gameObject() : nullptr);
        }
    }
}

// Returns -1 for an unknown name or one of the other kind, and warns once per name, even across
// restarts.
int Animator::Parameter(const std::string& name, bool trigger) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 || controller_->parameters[i].isTrigger != trigger) {
        if (reported_.insert(name).second)
            Log::Warning("Animator on \"{}\": no {} parameter \"{}\"", this->name(),
                         trigger ? "trigger" : "bool", name);
        return -1;
    }
    return i;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!EnsureLoaded()) return;
    if (int i = Parameter(name, false); i >= 0) values_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
    // Reading may be the first use: load the controller the field names.
    if (!const_cast<Animator*>(this)->EnsureLoaded()) return false;
    int i = Parameter(name, false);
    return i >= 0 && values_[i];
}

void Animator::ToggleBool(const std::string& name) {
    SetBool(name, !GetBool(name));
}

void Animator::SetTrigger(const std::string& name) {
    if (!EnsureLoaded()) return;
    if (int i = Parameter(name, true); i >= 0) values_[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (!EnsureLoaded()) return;
    if (int i = Parameter(name, true); i >= 0) values_[i] = false;
}

std::string Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states[state_].name : std::string();
}

// Not wrapped for loops: length 2 at time 5 gives 2.5, so an exit time may lie several repeats
// ahead. An empty clip counts as finished.
float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    float length = controller_->states[state_].clip.length;
    return length > 0 ? time_ / length : 1.0f;
}

void Animator::OnEnable() {
    // Switching back on starts over from the default state and drops all parameter values. Without
    // a controller there is nothing to restart, as loading does it.
    if (wasDisabled_ && controller_) Restart();
    wasDisabled_ = false;
}

void Animator::OnDisable() {
    wasDisabled_ = true;
}

void Animator::LateUpdate() {
    if (!EnsureLoaded()) return;
    float dt = controller_->unscaledTime ? std::min(Time::unscaledDeltaTime, Time::maximumDeltaTime)
                                         : Time::deltaTime;
    Advance(dt);
}

void Animator::Advance(float dt) {
    if (!EnsureLoaded()) return;
    unsigned run = restarts_;
    // An event may restart, switch off or destroy what is being animated: stop there.
    auto interrupted = [&] { return run != restarts_ || !isActiveAndEnabled(); };
    // The first call only enters the default state at time 0; its dt is not used.
    if (state_ < 0) {
        Enter(controller_->defaultState, 0);
    } else {
        float before = time_;
        time_ += dt * controller_->states[state_].speed;
        // The blend runs on plain dt, untouched by the state's speed.
        if (blend_.active && (blend_.elapsed += dt) >= blend_.duration) blend_.active = false;
        FireEvents(before, time_);
    }
    if (interrupted()) return;
    // The state's own pose first, so a state left at its exit time ends on its last frame.
    ApplyPose();
    if (TryTransition() && !interrupted()) ApplyPose();
}

void Animator::Enter(int state, float blend) {
    const auto& clip = controller_->states[state].clip;
    blend_ = {};
    if (blend > 0) {
        blend_.active = true;
        blend_.duration = blend;
        // Records the values on the objects now, so a blend that cuts off another starts from the
        // mixed pose on screen. Missing targets get a 0 to keep the indices in line with the
        // curves.
        for (size_t i = 0; i < clip.curves.size(); ++i) {
            GameObject* go = targets_[state][i].get();
            blend_.from.push_back(go ? AnimatedValue::Read(*go, clip.curves[i].property) : 0.0f);
        }
    }
    state_ = state;
    time_ = 0;
    // The range excludes its start, so it begins at minus infinity to include events at time 0.
    FireEvents(-std::numeric_limits<float>::infinity(), 0);
}

bool Animator::TryTransition() {
    // Any-state transitions first, then the current state's own, each in file order.
    for (bool fromAny : {true, false})
        for (auto& t : controller_->transitions) {
            // An any-state transition has from -1 and is skipped when it leads to the state
            // already playing.
            if (fromAny ? (t.from != -1 || t.to == state_) : t.from != state_) continue;
            // A negative exit time means that the transition need not wait.
            if (t.exitTime >= 0 && normalizedTime() < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Only the transition taken uses up its triggers. This comes before Enter, whose
            // events may set them again.
            for (auto& c : t.conditions)
                if (controller_->parameters[c.parameter].isTrigger) values_[c.parameter] = false;
            Enter(t.to, t.blend);
            return true;
        }
    return false;
}

// With no conditions this holds, leaving the exit time alone to decide. Triggers need only be set;
// equals applies to bools.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (auto& c : t.conditions) {
        bool trigger = controller_->parameters[c.parameter].isTrigger;
        if (trigger ? !values_[c.parameter] : values_[c.parameter] != c.equals) return false;
    }
    return true;
}

// Calls, in time order, the events whose time lies in (from, to], every repeat of a looping clip included.
void Animator::FireEvents(float from, float to) {
    const AnimationClip& clip = controller_->states[state_].clip;
    float step = clip.loop ? clip.length : 0;
    std::vector<std::pair<float, const AnimationClip::Event*>> due;
    for (auto& e : clip.events) {
        float t = e.time;
        // Jumps to the first repeat after from. With length 2, an event at 0.5 and from 3,
        // floor(2.5 / 2) + 1 = 2 repeats give 4.5. From exactly 4.5 it gives 6.5, so no repeat
        // fires twice.
        if (step > 0 && from >= t) t += (std::floor((from - t) / step) + 1) * step;
        for (; t <= to; t += step) {
            if (t > from) due.push_back({t, &e});
            if (step <= 0) break;
        }
    }
    // Stable, so events at the same time keep their order in the clip.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    unsigned run = restarts_;
    int state = state_;
    for (auto& [t, e] : due) {
        CallEvent(*e);
        // The event may have moved the animator on: the rest belongs to a state no longer playing.
        if (run != restarts_ || state != state_ || !isActiveAndEnabled()) return;
    }
}

void Animator::CallEvent(const AnimationClip::Event& e) {
    // An event nothing takes is logged once by the registry.
    Runtime::Current().SafeCall(this, e.operation.c_str(), [&] {
        Runtime::Current().registry().Send(gameObject(), e.operation, e.argument);
    });
}

void Animator::ApplyPose() {
    const auto& clip = controller_->states[state_].clip;
    float t = ClipTime(clip, time_);
    float w = blend_.active ? std::clamp(blend_.elapsed / blend_.duration, 0.0f, 1.0f) : 1.0f;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        GameObject* go = Target(i);
        if (!go) continue;
        const auto& c = clip.curves[i];
        float v = c.curve.Evaluate(t);
        // With from 2, target 10 and weight 0.25 this gives 4. The active flag is not mixed and
        // takes the new clip's value at once.
        if (w < 1 && c.property != AnimatedProperty::Active) v = blend_.from[i] + (v - blend_.from[i]) * w;
        AnimatedValue::Write(*go, c.property, v);
    }
}

GameObject* Animator::Target(size_t curve) const {
    return targets_[state_][curve].get();
}

} // namespace engine
