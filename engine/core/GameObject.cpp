/*
 * Builds a node around its Transform, which goes first into the component list, and keeps cached
 * state in step with changes. A new component is fully attached before the runtime hears of it.
 * Activity flows from parent to children, and the runtime is told only when the effective state
 * changed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go first so that their destructors still see a whole object.
    for (size_t i = components_.size(); i-- > 1;) {
        components_[i].reset();
        // Forgets the lookups after each one, so the next destructor's lookups find only
        // components still alive.
        ComponentsChanged();
    }
}

int GameObject::sceneId() const {
    // Only the root's number counts; a child's own sceneId_ is not consulted.
    const Transform* t = transform_;
    while (t->parent())
        t = t->parent();
    return t->gameObject().sceneId_;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    framePhases_ |= c->framePhases();
    if (Runtime::HasCurrent()) Runtime::Current().ComponentAdded(*c);
    return c;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    // A root counts as having an active parent.
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
    if (was != activeInHierarchy_ && Runtime::HasCurrent()) Runtime::Current().ActiveChanged(*this, was);
}

size_t GameObject::ChildCount() const {
    return transform_->children().size();
}
GameObject& GameObject::ChildAt(size_t i) const {
    return transform_->children()[i]->gameObject();
}
GameObject* GameObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::RefreshActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_->children())
        child->gameObject().RefreshActive(activeInHierarchy_);
}

} // namespace engine
