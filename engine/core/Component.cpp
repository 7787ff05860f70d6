/*
 * Answers questions about a component through its owning object, so these calls, apart from
 * typeName, need the component to be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name;
}

const std::string& Component::typeName() const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return typeInfo_ ? typeInfo_->name : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled() && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->tag == tag;
}

} // namespace engine
