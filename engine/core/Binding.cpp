#include "engine/core/Binding.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace engine {

void Binding::Invoke() const {
    Invoke(argument);
}

void Binding::Invoke(const OpArg& value) const {
    GameObject* go = target.get();
    if (!go) {
        Log::Warning("Binding to {}.{}: the target no longer exists", component, operation);
        return;
    }
    const TypeInfo* type = ComponentRegistry::Global().Find(component);
    for (auto& c : go->components())
        if (c->typeInfo() == type) {
            ComponentRegistry::Global().Call(
                *c, operation, std::holds_alternative<std::monostate>(value) ? argument : value);
            return;
        }
    Log::Warning("Binding: \"{}\" has no {}", go->name, component);
}

} // namespace engine
