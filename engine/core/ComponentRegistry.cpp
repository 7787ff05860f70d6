/*
 * Keeps one TypeInfo per registered component name and uses it to build, call, read and write
 * components whose C++ type the caller does not know. Create stamps the component with its
 * TypeInfo, and ReadComponent and WriteComponent depend on that stamp. Calls by name go through
 * TryCall; Call aims at one component and Send at a whole object, and both hand a miss to
 * ReportMissing.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

// The result points into the vector, so it holds only while the list is left unchanged.
const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(const std::string& n) const {
    for (auto& o : ops)
        if (o.name == n) return &o;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

// Both checks run before either map is touched, so a refused type leaves the registry as it was.
TypeInfo& ComponentRegistry::Add(std::unique_ptr<TypeInfo> info, const std::type_info& type) {
    if (byName_.count(info->name)) throw std::logic_error("component type registered twice: " + info->name);
    for (size_t i = 0; i < info->fields.size(); ++i)
        for (size_t k = i + 1; k < info->fields.size(); ++k)
            if (info->fields[i].name == info->fields[k].name)
                throw std::logic_error(info->name + " declares the field " + info->fields[i].name + " twice");
    TypeInfo* raw = info.get();
    // byName_ owns the TypeInfo; byType_ only borrows the pointer, which stays valid when the maps
    // rehash.
    byType_[type] = raw;
    byName_[raw->name] = std::move(info);
    return *raw;
}

const TypeInfo* ComponentRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

bool ComponentRegistry::HasOperation(const std::string& operation) const {
    for (auto& [name, info] : byName_)
        if (info->FindOp(operation)) return true;
    return false;
}

const TypeInfo* ComponentRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const TypeInfo& type) const {
    auto c = type.create();
    c->typeInfo_ = &type;
    return c;
}

bool ComponentRegistry::TryCall(Component& component, const std::string& operation, const OpArg& arg) const {
    const TypeInfo* type = component.typeInfo();
    // A component that did not come from Create carries no stamp, so its dynamic C++ type is
    // looked up instead.
    if (!type) type = Find(typeid(component));
    const OpInfo* op = type ? type->FindOp(operation) : nullptr;
    if (!op) return false;
    // The operation casts its void pointer straight back to the registered type, so it must be
    // given the pointer made by the same type's self.
    op->call(type->self(component), arg);
    return true;
}

void ComponentRegistry::ReportMissing(const std::string& receiver, const std::string& operation) const {
    // insert reports true only for a new pair, which keeps a call repeated every frame from
    // flooding the log.
    if (reportedMissing_.insert(receiver + "\n" + operation).second)
        Log::Warning("{}: nothing takes the operation \"{}\"", receiver, operation);
}

bool ComponentRegistry::Call(Component& component, const std::string& operation, const OpArg& arg) const {
    if (TryCall(component, operation, arg)) return true;
    ReportMissing("\"" + component.gameObject().name + "\" (" + TypeDisplayName(typeid(component)) + ")",
                  operation);
    return false;
}

bool ComponentRegistry::Send(GameObject& object, const std::string& operation, const OpArg& arg) const {
    bool any = false;
    // The pointers are copied first, so an operation that adds a component does not disturb this
    // loop.
    std::vector<Component*> comps;
    for (auto& c : object.components())
        comps.push_back(c.get());
    for (Component* c : comps)
        any = TryCall(*c, operation, arg) || any;
    if (!any) ReportMissing("\"" + object.name + "\"", operation);
    return any;
}

void ComponentRegistry::ReadComponent(Component& c, const JsonValue& j, FieldContext& ctx) const {
    const TypeInfo* type = c.typeInfo();
    // Fail throws, so type is not null below.
    if (!type) ctx.Fail("component type is not registered");
    ReadFields(type->fields, type->self(c), j, ctx, kComponentKeys);
}

Json ComponentRegistry::WriteComponent(const Component& c, FieldContext& ctx) const {
    const TypeInfo* type = c.typeInfo();
    if (!type) return Json();
    Json j = WriteFields(type->fields, type->self(const_cast<Component&>(c)), ctx);
    Json out = Json::object();
    out["type"] = type->name;
    // The key is written only for a disabled component; an enabled one has no such entry.
    if (!c.enabled()) out["enabled"] = false;
    for (auto& [k, v] : j.items())
        out[k] = v;
    return out;
}

} // namespace engine
