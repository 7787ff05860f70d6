/*
 * Keeps a collider registered with the physics world while it is enabled, and tells that world
 * when the shape must be rebuilt. OnEnable fetches the world and remembers it; until then
 * ShapeChanged does nothing, so the setters can be used earlier. Disabling removes the collider
 * but keeps the pointer, because OnDestroy still needs it to make the world forget the collider.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Collider::SetCenter(const Vector3& center) {
    if (!math::IsFinite(center)) {
        Log::Warning("\"{}\": collider centre must be finite; kept", name());
        return;
    }
    center_ = center;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Vector3 Collider::worldCenter() const {
    return transform().position() + transform().rotation() * (center_ * transform().lossyScale());
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
    // Undoing the rotation leaves an offset that is still in world units, which is why the scale
    // is passed along separately.
    Vector3 local = glm::inverse(transform().rotation()) * (worldPoint - worldCenter());
    return ContainsScaled(local, transform().lossyScale());
}

void Collider::OnEnable() {
    world_ = &Runtime::Current().GetSystem<PhysicsWorld>();
    world_->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->ForgetCollider(*this);
    world_ = nullptr;
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(*this);
}

float Collider::Extent(float designed, float scale, const char* field) const {
    constexpr float kMinExtent = 1e-3f;
    if (!std::isfinite(designed) || designed <= 0) {
        WarnOnce(fmt::format("collider {} must be positive (is {}); using {}", field, designed, kMinExtent));
        return kMinExtent;
    }
    // A mirrored scale counts by its magnitude: 0.5 at scale -2 gives 1. A zero or non-finite
    // scale ends at the minimum without a warning.
    float v = std::isfinite(scale) ? std::abs(designed * scale) : 0;
    return std::max(v, kMinExtent);
}

void Collider::WarnOnce(const std::string& problem) const {
    // One flag serves all problems, so a second, different one on the same collider is not logged.
    if (warned_) return;
    warned_ = true;
    Log::Warning("\"{}\": {}", name(), problem);
}

} // namespace engine
