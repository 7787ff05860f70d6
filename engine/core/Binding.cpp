/*
 * Resolves the call each time it fires: the target object, its first component of exactly the
 * named type, then the operation through the registry. A lost target or absent component is
 * reported.
 */
#include "engine/core/Binding.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void Binding::Invoke() const {
    Invoke(argument);
}

void Binding::Invoke(const OpArg& value) const {
    GameObject* go = target.get();
    if (!go) {
        ComponentRegistry::Global().ReportMissing(
            "Binding to " + component + " (its target no longer exists)", operation);
        return;
    }
    const TypeInfo* type = ComponentRegistry::Global().Find(component);
    for (auto& c : go->components())
        if (c->typeInfo() == type) {
            // An event without a value holds monostate and uses the stored argument; a slider's
            // 0.5 replaces it.
            ComponentRegistry::Global().Call(
                *c, operation, std::holds_alternative<std::monostate>(value) ? argument : value);
            return;
        }
    ComponentRegistry::Global().ReportMissing("Binding: \"" + go->name + "\" has no " + component, operation);
}

} // namespace engine
