/*
 * Runs the life of game objects: components are awoken and enabled when their object becomes
 * active, started in a later RunStarts, and then called phase by phase from Step. Queued
 * destruction waits for the end of the frame, where callbacks run first and RemoveDead then frees
 * the memory. Callbacks can add, disable or destroy things at almost any point, so walks use
 * indices, copies or swapped lists and test the state again after calls. The free functions at the
 * end forward to the current runtime or to the template.
 */
#include "engine/core/Runtime.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace engine {

namespace {
Runtime* current = nullptr;
}

// Runtimes nest: the newest is current, and its destructor restores the one before, so they must
// be destroyed in reverse order.
Runtime::Runtime() : previous_(current) {
    current = this;
    Time::Reset();
    MainThread::Clear();
    std::string projectFile = ContentPaths::ContentDir() + "/project.json";
    if (std::filesystem::exists(projectFile)) project_.Load(projectFile);
    // Set after the clock reset and the project load, so it holds either the loaded value or the
    // project default.
    Time::fixedDeltaTime = project_.fixedTimestep;
}

Runtime::~Runtime() {
    tearingDown_ = true;
    routines_.StopEverything();
    // Tear down roots last-created first; OnDestroy still runs so systems can let go of their objects.
    while (!objects_.empty()) {
        GameObject* root = nullptr;
        // The search starts afresh for each root because OnDestroy may have changed the list.
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            if (!(*it)->transform().parent()) {
                root = it->get();
                break;
            }
        if (!root) break;
        DestroyImmediate(root);
    }
    objects_.clear();
    // Systems go after the objects, and current is restored last, so OnDestroy can still reach
    // both.
    systems_.clear();
    systemSlots_.clear();
    current = previous_;
}

size_t Runtime::NextSystemId() {
    // Ids are shared by all runtimes in the process and are not reused.
    static std::atomic<size_t> next{0};
    return next++;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no engine runtime");
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

ComponentRegistry& Runtime::registry() {
    return ComponentRegistry::Global();
}

void Runtime::ReportCallbackError(const Object* context, const char* what, const char* message) {
    // A null context, or one that is neither a component nor a game object, is reported as "?".
    std::string who = "?";
    if (auto* c = dynamic_cast<const Component*>(context))
        who = c->name() + (c->typeName().empty() ? "" : "." + c->typeName());
    else if (auto* g = dynamic_cast<const GameObject*>(context))
        who = g->name;
    Log::Error("{} in {}: {}", who, what, message);
}

GameObject* Runtime::CreateObject(const std::string& name, Transform* parent) {
    auto go = std::make_unique<GameObject>(name);
    GameObject* raw = go.get();
    raw->SetSceneId(activeSceneId_);
    objects_.push_back(std::move(go));
    Admit(*raw);
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

void Runtime::Adopt(std::unique_ptr<GameObject> object) {
    object->SetSceneId(activeSceneId_);
    objects_.push_back(std::move(object));
    Admit(*objects_.back());
}

void Runtime::Admit(GameObject& object) {
    // Serials grow in order of admission, and the frame list is kept in that order.
    object.serial_ = nextSerial_++;
    NoteFramePhases(object);
}

// An object joins the frame list at its first component with per-frame calls. The newest object goes
// on the end; an older one (a component added later) has the list rebuilt before the next walk.
void Runtime::NoteFramePhases(GameObject& object) {
    // An object with serial 0 has not been admitted yet; Admit gives it a number and calls this
    // again.
    if (object.inFrameList_ || object.framePhases_ == 0 || object.serial_ == 0) return;
    object.inFrameList_ = true;
    // If the list ends with serial 9 and object 4 gains its first per-frame component, appending
    // would put 4 after 9, so the list is marked for rebuilding from objects_ instead.
    if (!frameObjects_.empty() && frameObjects_.back()->serial_ > object.serial_)
        frameObjectsStale_ = true;
    else
        frameObjects_.push_back(&object);
}

void Runtime::CallEnable(Component& c) {
    if (c.enabledCalled_ || !c.enabled() || !c.gameObject().activeInHierarchy()) return;
    // Set before the callback, so enabling again from inside OnEnable does not repeat it. The flag
    // also pairs the calls: CallDisable does nothing unless OnEnable was called.
    c.enabledCalled_ = true;
    SafeCall(&c, "OnEnable", [&] { c.OnEnable(); });
    // Start is queued at most once at a time, and not again after it has run.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

void Runtime::CallDisable(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    SafeCall(&c, "OnDisable", [&] { c.OnDisable(); });
}

void Runtime::Wake(GameObject& object) {
    // Components added by Awake are woken by AddComponent itself.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Checked for each component, since a callback of the one before may have deactivated the
        // object.
        if (!object.activeInHierarchy()) return;
        if (!c.awoken_) {
            c.awoken_ = true;
            SafeCall(&c, "Awake", [&] { c.Awake(); });
        }
        CallEnable(c);
    }
}

void Runtime::Activate(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    // The parent is woken before its children, so their Awake can rely on the parent's having run.
    Wake(root);
    // Children may be added or removed by the calls above; walk a copy.
    std::vector<Transform*> children = root.transform().children();
    for (Transform* child : children)
        Activate(child->gameObject());
}

void Runtime::ComponentAdded(Component& component) {
    if (!component.typeInfo_) component.typeInfo_ = ComponentRegistry::Global().Find(typeid(component));
    NoteFramePhases(component.gameObject());
    // On an inactive object Awake is put off until Activate reaches it through Wake.
    if (!component.gameObject().activeInHierarchy()) return;
    component.awoken_ = true;
    SafeCall(&component, "Awake", [&] { component.Awake(); });
    CallEnable(component);
}

void Runtime::EnabledChanged(Behaviour& b) {
    // Before Awake a change of enabled has no callback; Wake looks at the flag later.
    if (!b.awoken_) return;
    if (b.enabled())
        CallEnable(b);
    else
        CallDisable(b);
}

void Runtime::ActiveChanged(GameObject& object, bool wasActive) {
    if (object.activeInHierarchy() && !wasActive) {
        Activate(object);
        return;
    }
    if (!object.activeInHierarchy() && wasActive) {
        // The subtree is collected first because OnDisable may change the hierarchy.
        std::vector<GameObject*> subtree;
        object.Visit(
            [&](const GameObject& g) {
                subtree.push_back(const_cast<GameObject*>(&g));
                return true;
            },
            true);
        for (GameObject* g : subtree)
            for (auto& c : g->components_) {
                CallDisable(*c);
                // Deactivating an object stops its routines, whereas disabling a behaviour through
                // EnabledChanged leaves them running. Pending invokes are kept in both cases.
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) routines_.StopAll(*b);
            }
    }
}

void Runtime::Destroy(GameObject* object, float delay) {
    if (!object) return;
    // Repeated immediate requests collapse into one. Delayed ones may pile up; entries left after
    // the object has died are dropped, because their weak reference reads empty.
    if (delay <= 0 && object->destroyQueued_) return;
    pendingDestroys_.push_back({Ref<Object>(object), Time::time + std::max(0.0f, delay)});
    if (delay <= 0) object->destroyQueued_ = true;
}

void Runtime::Destroy(Component* component, float delay) {
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Warning("\"{}\": a transform cannot be destroyed on its own", component->name());
        return;
    }
    // The component is not flagged here: DestroyComponentNow treats a flagged one as finished and
    // would skip its callbacks.
    pendingDestroys_.push_back({Ref<Object>(component), Time::time + std::max(0.0f, delay)});
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    // LoadSceneNow looks only at roots and spares those with scene id 0, so marking the root keeps
    // the whole tree, not just this object.
    Transform& root = object.transform().root();
    root.gameObject().SetSceneId(0);
}

GameObject* Runtime::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && o->tag == tag && !o->destroyQueued_) return o.get();
    return nullptr;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    return out;
}

GameObject* Runtime::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

void Runtime::ScheduleInvoke(Behaviour& owner, std::string key, std::function<void()> call, float delay) {
    // The owner is stored twice, as a weak reference to test that it lives and as a raw pointer to
    // match against when cancelling.
    invokes_.push_back({&owner, &owner, std::move(key), std::move(call), Time::time + std::max(0.0f, delay)});
}

void Runtime::CancelInvokes(const Behaviour& owner, const std::string* key) {
    // Only marks entries, since this can be called while RunInvokes walks the list; they are
    // erased there. A null key cancels all of the owner's invokes.
    for (auto& i : invokes_)
        if (i.ownerRaw == &owner && (!key || i.key == *key)) i.cancelled = true;
}

bool Runtime::HasInvokes(const Behaviour& owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const InvokeEntry& i) { return i.ownerRaw == &owner && !i.cancelled && i.owner; });
}

void Runtime::RequestScene(int index) {
    // Carried out at the end of Step; a later request in the same frame replaces this one.
    pendingScene_ = index;
}

void Runtime::LoadSceneNow(int index) {
    // Cleared first, so a scene requested by a callback during this load is kept for the next
    // frame.
    pendingScene_.reset();
    std::vector<GameObject*> doomed;
    for (auto& o : objects_)
        if (!o->transform().parent() && o->sceneId_ != 0) doomed.push_back(o.get());
    for (GameObject* g : doomed)
        DestroyTree(*g);
    RemoveDead();
    // Raised before instantiating, so the new objects carry the new scene's id.
    ++activeSceneId_;
    activeScene_ = index;
    // The old scene is already gone here, so a bad index leaves just the objects that survived the
    // load.
    if (index < 0 || index >= static_cast<int>(project_.scenes.size())) {
        Log::Error("Scene {} is not in the project settings", index);
        return;
    }
    const Template& scene = Resources::Load(project_.scenes[static_cast<size_t>(index)]);
    if (!scene) {
        Log::Error("Scene {} (\"{}\") could not be loaded", index,
                   project_.scenes[static_cast<size_t>(index)]);
        return;
    }
    scene.InstantiateScene();
}

template <class F> void Runtime::ForEachLive(FramePhase phase, F&& f) {
    if (frameObjectsStale_) {
        frameObjectsStale_ = false;
        frameObjects_.clear();
        for (auto& o : objects_)
            if (o->inFrameList_) frameObjects_.push_back(o.get());
    }
    // Objects created during the walk get their calls from the next frame on (their components have
    // not started yet, so an object that joins the list during the walk has nothing to call either).
    size_t n = frameObjects_.size();
    for (size_t i = 0; i < n && i < frameObjects_.size(); ++i) {
        GameObject* go = frameObjects_[i];
        if (!go->activeInHierarchy()) continue;
        auto& comps = go->components_;
        size_t m = comps.size();
        // Starts at 1, as DestroyTree's loop stops at 1, so the first component gets no per-frame
        // calls. The count is taken beforehand, which leaves out components added during the walk.
        for (size_t k = 1; k < m && k < comps.size(); ++k) {
            Component* c = comps[k].get();
            // Requiring started_ guarantees that Start precedes the first per-frame call.
            if ((c->framePhases_ & phase) && c->started_ && c->enabled() && !c->destroyQueued_) f(*c);
            if (!go->activeInHierarchy()) break;
        }
    }
}

void Runtime::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<Component*> batch;
        // Swapped out because Start may enable further components; those land in the fresh queue
        // and are started by the next pass, in the same frame.
        batch.swap(startQueue_);
        for (Component* c : batch) {
            // Cleared even when Start is skipped below, so a component that is disabled now is
            // queued again when next enabled.
            c->startQueued_ = false;
            if (c->started_ || c->destroyQueued_) continue;
            if (!c->enabled() || !c->gameObject().activeInHierarchy()) continue;
            c->started_ = true;
            SafeCall(c, "Start", [&] { c->Start(); });
        }
    }
}

void Runtime::RunFixedSteps() {
    // Unused time carries over: with a step of 0.02, a first frame of 0.05 runs two steps and
    // leaves 0.01 for the next.
    fixedAccumulator_ += Time::deltaTime;
    float dt = Time::fixedDeltaTime;
    if (dt <= 0) return;
    float saved = Time::deltaTime;
    // The tolerance keeps rounding from postponing a step that is due.
    while (fixedAccumulator_ + 1e-7 >= dt) {
        fixedAccumulator_ -= dt;
        Time::inFixedStep = true;
        // During a step, code that reads deltaTime gets the step length; the frame's value is
        // restored after the loop.
        Time::deltaTime = dt;
        Time::fixedTime += dt;
        ForEachLive(kFixedUpdatePhase,
                    [&](Component& c) { SafeCall(&c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep(dt);
        // Runs after the systems have stepped, so waiting routines see the results of this step.
        routines_.RunPhase(WaitKind::FixedStep);
        Time::inFixedStep = false;
        // Read again because a callback may have changed it; zero would make the loop endless.
        dt = Time::fixedDeltaTime;
        if (dt <= 0) break;
    }
    Time::deltaTime = saved;
}

void Runtime::RunInvokes() {
    // Invokes scheduled by these calls wait for the next frame, even with no delay.
    size_t n = invokes_.size();
    for (size_t i = 0; i < n && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || invokes_[i].time > Time::time) continue;
        invokes_[i].cancelled = true;
        if (!invokes_[i].owner) continue;
        // Copied because the call may schedule another invoke, and growing the vector would
        // destroy the function while it runs.
        auto call = invokes_[i].call;
        SafeCall(invokes_[i].owner.get(), "Invoke", call);
    }
    std::erase_if(invokes_, [](const InvokeEntry& i) { return i.cancelled || !i.owner; });
}

void Runtime::DestroyComponentNow(Component& c) {
    // Makes OnDisable and OnDestroy run once even if several requests reach the component.
    if (c.destroyQueued_) return;
    c.destroyQueued_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        routines_.StopAll(*b);
        CancelInvokes(*b, nullptr);
    }
    CallDisable(c);
    // A component that was never awoken gets no OnDestroy.
    if (c.awoken_) SafeCall(&c, "OnDestroy", [&] { c.OnDestroy(); });
}

void Runtime::DestroyTree(GameObject& object) {
    object.destroyQueued_ = true;
    // Children finish before their parent, and components go from last to first. No memory is
    // freed here, so the pointers stay usable in the callbacks until RemoveDead.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        DestroyTree(child->gameObject());
    for (size_t i = object.components_.size(); i-- > 1;)
        DestroyComponentNow(*object.components_[i]);
    dirty_ = true;
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (!object) return;
    DestroyTree(*object);
    RemoveDead();
}

void Runtime::RemoveDead() {
    if (!dirty_) return;
    dirty_ = false;
    // Detach dead roots of subtrees from living parents, then free children before parents.
    for (auto& o : objects_) {
        if (!o->destroyQueued_) continue;
        Transform* p = o->transform().parent();
        if (p && !p->gameObject().destroyQueued_) p->DetachChild(&o->transform());
    }
    // Queued starts of dying components go before their memory does.
    std::erase_if(startQueue_,
                  [](Component* c) { return c->destroyQueued_ || c->gameObject().destroyQueued_; });
    std::erase_if(frameObjects_, [](GameObject* g) { return g->destroyQueued_; });
    std::vector<std::unique_ptr<GameObject>> dead;
    std::vector<std::unique_ptr<GameObject>> alive;
    alive.reserve(objects_.size());
    for (auto& o : objects_)
        (o->destroyQueued_ ? dead : alive).push_back(std::move(o));
    // The list holds only the survivors before any destructor runs.
    objects_ = std::move(alive);
    for (auto it = dead.rbegin(); it != dead.rend(); ++it)
        it->reset();
    for (auto& o : objects_) {
        auto& comps = o->components_;
        if (std::none_of(comps.begin(), comps.end(), [](auto& c) { return c->destroyQueued_; })) continue;
        o->ComponentsChanged();
        std::erase_if(comps, [](const std::unique_ptr<Component>& c) {
            return c->destroyQueued_ && !dynamic_cast<Transform*>(c.get());
        });
        o->ComponentsChanged();
    }
}

void Runtime::ProcessDestroys() {
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pendingDestroys_) {
        if (!p.target) continue;
        (p.time <= Time::time + 1e-9 ? due : later).push_back(p);
    }
    // Replaced before the callbacks run, so a Destroy call made by OnDestroy is queued for the
    // next frame and does not disturb this walk.
    pendingDestroys_ = std::move(later);
    for (auto& p : due) {
        Object* target = p.target.get();
        // An earlier entry's callbacks may have freed this target already.
        if (!target) continue;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            DestroyTree(*go);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(*c);
            dirty_ = true;
        }
    }
    RemoveDead();
}

void Runtime::Step(float frameSeconds) {
    ++Time::frameCount;
    Time::unscaledDeltaTime = frameSeconds;
    Time::realtimeSinceStartup += frameSeconds;
    // With a maximum of 0.1 and a time scale of 0.5, a frame of 0.3 seconds moves game time by
    // 0.05 but real time by the full 0.3. A negative scale counts as 0.
    Time::deltaTime = std::min(frameSeconds, Time::maximumDeltaTime) * std::max(0.0f, Time::timeScale);
    Time::time += Time::deltaTime;

    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->FrameBegin();
    MainThread::Drain();
    // Comes before the fixed and per-frame calls; a component enabled later in the frame gets its
    // Start in the next one.
    RunStarts();
    RunFixedSteps();
    ForEachLive(kUpdatePhase, [&](Component& c) { SafeCall(&c, "Update", [&] { c.Update(); }); });
    routines_.RunPhase(WaitKind::NextFrame);
    RunInvokes();
    ForEachLive(kLateUpdatePhase, [&](Component& c) { SafeCall(&c, "LateUpdate", [&] { c.LateUpdate(); }); });
    routines_.RunPhase(WaitKind::EndOfFrame);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->FrameEnd();
    // Left until callbacks and systems are done, so objects queued with Destroy stay usable for
    // the rest of the frame. The scene change comes last, when no walk is in progress.
    ProcessDestroys();
    if (pendingScene_) LoadSceneNow(*pendingScene_);
}

void Runtime::Run(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i)
        Step(frameSeconds);
}

GameObject* Instantiate(const Template& templ, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return templ.Instantiate(position, rotation, parent);
}

GameObject* Instantiate(const Template& templ, Transform* parent) {
    return templ.Instantiate(parent);
}

void Destroy(GameObject* object, float delay) {
    // Throws std::logic_error when no runtime exists, as do the other helpers that go through
    // Current.
    Runtime::Current().Destroy(object, delay);
}
void Destroy(Component* component, float delay) {
    Runtime::Current().Destroy(component, delay);
}
void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().DontDestroyOnLoad(object);
}
GameObject* FindWithTag(const std::string& tag) {
    return Runtime::Current().FindWithTag(tag);
}

} // namespace engine
