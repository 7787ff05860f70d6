// The frame loop: owns every object, calls the lifecycle in frame order, destroys at frame end.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Project.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/System.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ComponentRegistry;
class Template;

class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();
    // True while the destructor takes the objects down: nothing new should be created then.
    bool tearingDown() const { return tearingDown_; }

    // One frame of `frameSeconds` real time (see the frame order in the design notes).
    void Step(float frameSeconds);
    void Run(int frames, float frameSeconds);

    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
    // Deferred to the end of the frame, or after `delay` seconds of game time.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    // Destroys now; for tear-down and tests only, never from a callback.
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject& object);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (!includeInactive && !o->activeInHierarchy()) continue;
            for (T* c : o->GetComponents<T>())
                out.push_back(c);
        }
        return out;
    }
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    GameObject* Find(const std::string& name) const;

    template <class S> S& GetSystem() {
        if (S* s = FindSystem<S>()) return *s;
        // A system's constructor may ask for others: they come first.
        systems_.push_back(std::make_unique<S>());
        size_t id = SystemId<S>();
        if (systemSlots_.size() <= id) systemSlots_.resize(id + 1);
        systemSlots_[id] = systems_.back().get();
        return static_cast<S&>(*systems_.back());
    }
    template <class S> S* FindSystem() const {
        size_t id = SystemId<S>();
        return id < systemSlots_.size() ? static_cast<S*>(systemSlots_[id]) : nullptr;
    }

    RoutineScheduler& routines() { return routines_; }
    ComponentRegistry& registry();
    const Project& project() const { return project_; }
    Project& project() { return project_; }
    bool headless = true;
    // False when no display will ever draw this runtime's frames (a headless run of the program): the
    // UI then does not build its overlay draw lists. Tests and screenshots keep it true to see them.
    bool drawn = true;

    // Scene loading, deferred to the end of the frame.
    void RequestScene(int index);
    void LoadSceneNow(int index);
    int activeSceneIndex() const { return activeScene_; }
    int activeSceneId() const { return activeSceneId_; }

    // Runs `call` at the callback boundary: any exception is logged with the object's name.
    template <class F> bool SafeCall(const Object* context, const char* what, F&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            ReportCallbackError(context, what, e.what());
        } catch (...) {
            ReportCallbackError(context, what, "unknown exception");
        }
        return false;
    }
    void ReportCallbackError(const Object* context, const char* what, const char* message);

    // Lifecycle entry points for objects and components built outside the runtime's own paths.
    void Adopt(std::unique_ptr<GameObject> object);
    void Activate(GameObject& root);
    void ComponentAdded(Component& component);
    void EnabledChanged(Behaviour& behaviour);
    void ActiveChanged(GameObject& object, bool wasActive);
    void ScheduleInvoke(Behaviour& owner, std::string key, std::function<void()> call, float delay);
    void CancelInvokes(const Behaviour& owner, const std::string* key);
    bool HasInvokes(const Behaviour& owner) const;

  private:
    // A small number per system type, handed out on first use.
    static size_t NextSystemId();
    template <class S> static size_t SystemId() {
        static const size_t id = NextSystemId();
        return id;
    }

    struct Pending {
        Ref<Object> target;
        double time;
    };
    struct InvokeEntry {
        Ref<Behaviour> owner;
        const Behaviour* ownerRaw;
        std::string key;
        std::function<void()> call;
        double time;
        bool cancelled = false;
    };

    template <class F> void ForEachLive(FramePhase phase, F&& f);
    void Admit(GameObject& object);
    void NoteFramePhases(GameObject& object);
    void RunStarts();
    void RunFixedSteps();
    void RunInvokes();
    void ProcessDestroys();
    void DestroyTree(GameObject& object);
    void DestroyComponentNow(Component& component);
    void RemoveDead();
    void CallEnable(Component& c);
    void CallDisable(Component& c);
    void Wake(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects_;
    // The objects with per-frame calls, in the order of objects_; rebuilt when one joins out of order.
    std::vector<GameObject*> frameObjects_;
    bool frameObjectsStale_ = false;
    uint64_t nextSerial_ = 1;
    std::vector<Component*> startQueue_;
    std::vector<Pending> pendingDestroys_;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::unique_ptr<System>> systems_;
    // By SystemId: per-frame code asks for systems far too often to hash type names.
    std::vector<System*> systemSlots_;
    RoutineScheduler routines_;
    Project project_;
    double fixedAccumulator_ = 0;
    std::optional<int> pendingScene_;
    int activeScene_ = -1;
    int activeSceneId_ = 1;
    bool dirty_ = false;
    bool tearingDown_ = false;
    Runtime* previous_ = nullptr;
};

// Shorthands game code reads naturally.
GameObject* Instantiate(const Template& templ, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template& templ, Transform* parent = nullptr);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DontDestroyOnLoad(GameObject& object);
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}
GameObject* FindWithTag(const std::string& tag);

} // namespace engine
