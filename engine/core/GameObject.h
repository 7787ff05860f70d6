// A named node of the scene: transform, tag, layer, active flag and components.
#pragma once
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Transform;

class GameObject : public Object {
  public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivation calls OnDisable and ends the routines of every component below; activation the reverse.
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }
    // Scene the object belongs to (0 is the one that survives loads).
    int sceneId() const;
    bool isDestroyQueued() const { return destroyQueued_; }

    template <class T, class... A> T* AddComponent(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        component->SetFramePhases(T::template FramePhasesOf<T>());
        return static_cast<T*>(AddComponent(std::move(component)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first component that is a T. Answers, misses included, are remembered per type until the
    // component list changes, so lookups in per-frame code cost a short scan instead of casts.
    template <class T> T* GetComponent() const { return static_cast<T*>(Find<T>().found); }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        const Lookup& l = Find<T>();
        if (!l.several) {
            if (l.found) out.push_back(static_cast<T*>(l.found));
            return out;
        }
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  private:
    friend class Runtime;
    friend class Transform;
    void SetSceneId(int id) { sceneId_ = id; }
    // Walks the subtree in depth-first order.
    template <class F> void Visit(F&& f, bool includeInactive) const;
    void RefreshActive(bool parentActive);
    size_t ChildCount() const;
    GameObject& ChildAt(size_t i) const;
    GameObject* ParentObject() const;

    struct Lookup {
        const std::type_info* type;
        void* found;  // the first T*, or null
        bool several; // more than one T
    };
    template <class T> const Lookup& Find() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& l : lookups_)
            if (l.type == type) return l;
        Lookup l{type, nullptr, false};
        for (auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) {
                if (l.found) {
                    l.several = true;
                    break;
                }
                l.found = const_cast<void*>(static_cast<const void*>(t));
            }
        lookups_.push_back(l);
        return lookups_.back();
    }
    // Every change to components_ forgets the remembered lookups.
    void ComponentsChanged() const { lookups_.clear(); }

    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    int sceneId_ = 1;
    // The frame loop's bookkeeping: the phases its components answer, its place in creation order and
    // whether the runtime's list of objects with per-frame calls holds it.
    unsigned char framePhases_ = 0;
    uint64_t serial_ = 0;
    bool inFrameList_ = false;
};

} // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class F> void GameObject::Visit(F&& f, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!f(*this)) return;
    for (size_t i = 0, n = ChildCount(); i < n; ++i)
        ChildAt(i).Visit(f, includeInactive);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(
        [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return !found;
        },
        includeInactive);
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->ParentObject())
        if (T* c = g->GetComponent<T>()) return c;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Visit(
        [&](const GameObject& go) {
            for (T* c : go.GetComponents<T>())
                out.push_back(c);
            return true;
        },
        includeInactive);
    return out;
}

} // namespace engine
