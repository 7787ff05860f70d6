/*
 * Stores placement relative to the parent and derives world placement by walking up the parent
 * chain. Each local setter stamps the transform with a fresh number from one shared counter, and
 * the cached world matrix, rotation and inverse are reused while the highest stamp on the chain is
 * the one they were computed at. World setters convert into the parent's space and end in the
 * local setters, so they make the caches stale too.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <climits>

namespace engine {

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

Matrix4 Transform::localToWorldMatrix() const {
    uint64_t v = hierarchyVersion();
    // Stamps start at 1 and the cached versions at 0, so the first call computes.
    if (v == worldMatrixVersion_) return worldMatrix_;
    Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1), localScale_);
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldMatrixVersion_ = v;
    return worldMatrix_;
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    uint64_t v = hierarchyVersion();
    if (v == worldRotationVersion_) return worldRotation_;
    worldRotation_ = parent_->rotation() * localRotation_;
    worldRotationVersion_ = v;
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so below a rotated parent with uneven scale
    // the result is only approximate.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    uint64_t v = hierarchyVersion();
    if (v != worldInverseVersion_) {
        worldInverse_ = glm::inverse(localToWorldMatrix());
        worldInverseVersion_ = v;
    }
    return Vector3(worldInverse_ * Vector4(p, 1));
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetUp(const Vector3& direction) {
    // A direction shorter than about 1e-6 gives no usable heading, so the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(math::FromToRotation(math::kUp, direction));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return; // would make a cycle
    // World placement and active state have to be read before parent_ changes, because they depend
    // on the old parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    if (parent_) parent_->DetachChild(this);
    parent_ = newParent;
    ++reparentCounter_;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 becomes
        // local 0.5. An axis where the parent's scale is 0 takes the world value instead of
        // dividing by zero.
        SetLocalScale(Vector3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                              ps.z != 0 ? ws.z / ps.z : ws.z));
    }
    // Without worldPositionStays no setter has run, yet the new parent changes the world
    // placement, so the caches must be made stale here.
    Touch();
    GameObject& go = gameObject();
    go.RefreshActive(parent_ ? parent_->gameObject().activeInHierarchy() : true);
    // The runtime hears of the move only if it switched the object on or off in the hierarchy.
    if (wasActive != go.activeInHierarchy() && Runtime::HasCurrent())
        Runtime::Current().ActiveChanged(go, wasActive);
}

void Transform::DetachChild(Transform* child) {
    std::erase(children_, child);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* at = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty()) {
            // Each step searches direct children only and takes the first with the name; there is
            // no backtracking into a later sibling of the same name. Empty parts are skipped, so
            // "" returns this transform.
            const Transform* next = nullptr;
            for (Transform* c : at->children_)
                if (c->gameObject().name == part) {
                    next = c;
                    break;
                }
            if (!next) return nullptr;
            at = next;
        }
        start = end + 1;
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    std::erase(c, this);
    // The range is taken after the removal, so the size itself means last place: with children A,
    // B, C, moving A to 2 leaves B, C, then inserts A at the end.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

uint64_t Transform::hierarchyVersion() const {
    uint64_t v = 0;
    // Stamps only grow, so a change anywhere on the chain exceeds the old maximum: with own stamp
    // 5 and parent stamp 3 the version is 5, and once the parent moves and gets 9 it is 9.
    for (const Transform* t = this; t; t = t->parent_)
        v = std::max(v, t->version_);
    return v;
}

} // namespace engine
