/*
 * Resolves the stored path through Resources on every call.
 */
#include "engine/core/TemplateRef.h"

#include "engine/core/Resources.h"

namespace engine {

const Template& TemplateRef::Get() const {
    return Resources::Load(path);
}

} // namespace engine
