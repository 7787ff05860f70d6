// Position, rotation and scale relative to the parent, and the parent/children tree.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

#include <string>
#include <vector>

namespace engine {

class Transform : public Component {
  public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 right() const { return rotation() * math::kRight; }
    Vector3 up() const { return rotation() * math::kUp; }
    Vector3 forward() const { return rotation() * math::kForward; }
    // Turns the object so that its up axis points along `direction`.
    void SetUp(const Vector3& direction);
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    void Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * math::Euler(eulerDegrees)); }

    Matrix4 localToWorldMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }

    Transform* parent() const { return parent_; }
    // Keeps the world placement by default, like moving an object in an editor.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Finds a descendant by a path of names, "Body/Eye".
    Transform* Find(const std::string& path) const;
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Grows whenever this transform or any ancestor moves or is reparented; lets systems skip unchanged
    // objects.
    uint64_t hierarchyVersion() const;
    // The newest version handed out to any transform: unchanged means nothing moved anywhere.
    static uint64_t latestVersion() { return versionCounter_; }
    // Grows whenever any transform gets a new parent: unchanged means every tree kept its shape.
    static uint64_t reparentCount() { return reparentCounter_; }

  private:
    friend class GameObject;
    friend class Runtime;
    void DetachChild(Transform* child);
    void Touch() { version_ = ++versionCounter_; }

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 1;
    static inline uint64_t versionCounter_ = 1;
    static inline uint64_t reparentCounter_ = 0;
    // World placement as last computed, valid while hierarchyVersion() is unchanged: per-frame code
    // asks for it far more often than anything moves.
    mutable Matrix4 worldMatrix_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Matrix4 worldInverse_{1.0f}; // moving a child by a world position inverts its parent's
    mutable uint64_t worldMatrixVersion_ = 0;
    mutable uint64_t worldRotationVersion_ = 0;
    mutable uint64_t worldInverseVersion_ = 0;
};

} // namespace engine
