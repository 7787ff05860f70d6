// Base of everything attached to a GameObject. Lifecycle calls are made by the runtime only.
#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;

// The per-frame calls a component answers; a type that overrides none of them is never visited by
// the frame loops (static scenery costs nothing per frame).
enum FramePhase : unsigned char {
    kFixedUpdatePhase = 1,
    kUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kAllPhases = 7
};

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    // The registered type name, or empty for types that were never registered.
    const std::string& typeName() const;
    const TypeInfo* typeInfo() const { return typeInfo_; }

    virtual bool enabled() const { return true; }
    // Enabled and on an active object.
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool CompareTag(const std::string& tag) const;

    // The phases T overrides below Component. An override the check cannot see (a private one) counts.
    template <class T> static constexpr unsigned char FramePhasesOf() {
        using Base = void (Component::*)();
        unsigned char p = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Base>; })
            p |= kFixedUpdatePhase;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Base>; }) p |= kUpdatePhase;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Base>; })
            p |= kLateUpdatePhase;
        return p;
    }
    unsigned char framePhases() const { return framePhases_; }
    // Set by the typed ways of making components; one made otherwise is visited in every phase.
    void SetFramePhases(unsigned char phases) { framePhases_ = phases; }

  private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentRegistry;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false; // OnEnable delivered and OnDisable not yet
    bool destroyQueued_ = false;
    unsigned char framePhases_ = kAllPhases;
};

} // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
} // namespace engine
