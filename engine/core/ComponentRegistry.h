// Component types by name: factory, designer fields and operations callable by name.
// Types are registered from explicit per-folder functions, never from static initialisers.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/OpArg.h"
#include "engine/core/RecordBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(void*, const OpArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component&)> self; // the component as its registered type
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;

    const FieldInfo* FindField(const std::string& n) const;
    const OpInfo* FindOp(const std::string& n) const;
};

template <class T> class TypeBuilder : public FieldListBuilder<T> {
  public:
    TypeBuilder(TypeInfo& info) : FieldListBuilder<T>(info.fields), info_(info) {}

    template <class C> TypeBuilder& Op(const char* name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>);
        info_.ops.push_back(
            {name, ArgKind::None, [method](void* s, const OpArg&) { (static_cast<T*>(s)->*method)(); }});
        return *this;
    }
    template <class C, class A> TypeBuilder& Op(const char* name, void (C::*method)(A)) {
        static_assert(std::is_base_of_v<C, T>);
        using V = std::decay_t<A>;
        info_.ops.push_back({name, KindOf<V>(), [method](void* s, const OpArg& a) {
                                 (static_cast<T*>(s)->*method)(Convert<V>(a));
                             }});
        return *this;
    }
    template <class C, class M> TypeBuilder& Field(const char* name, M C::*member) {
        FieldListBuilder<T>::Field(name, member);
        return *this;
    }

  private:
    template <class V> static constexpr ArgKind KindOf() {
        if constexpr (std::is_same_v<V, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<V, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<V, bool>)
            return ArgKind::Bool;
        else {
            static_assert(std::is_same_v<V, std::string>,
                          "operations take no argument or one int, float, bool or string");
            return ArgKind::String;
        }
    }
    template <class V> static V Convert(const OpArg& a) {
        if (auto* v = std::get_if<V>(&a)) return *v;
        if constexpr (std::is_arithmetic_v<V>) {
            if (auto* i = std::get_if<int>(&a)) return static_cast<V>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<V>(*f);
            if (auto* b = std::get_if<bool>(&a)) return static_cast<V>(*b);
        }
        return V{};
    }
    TypeInfo& info_;
};

template <class T>
concept Described = requires(TypeBuilder<T>& b) {
    T::Describe(b);
};

class ComponentRegistry {
  public:
    static ComponentRegistry& Global();

    // Refuses a duplicate name. Types without a Describe member have no fields.
    template <class T> TypeInfo& Register(const std::string& name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->create = []() -> std::unique_ptr<Component> {
            auto c = std::make_unique<T>();
            c->SetFramePhases(Component::FramePhasesOf<T>());
            return c;
        };
        info->self = [](Component& c) -> void* { return static_cast<T*>(&c); };
        if constexpr (Described<T>) {
            TypeBuilder<T> b(*info);
            T::Describe(b);
        }
        return Add(std::move(info), typeid(T));
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    // Whether any registered type has an operation of this name (for calls by name from content).
    bool HasOperation(const std::string& operation) const;

    std::unique_ptr<Component> Create(const TypeInfo& type) const;
    // Calls by name are for content (bindings, animation events, Invoke); game code calls game code
    // by type. A call that finds no receiver returns false and is logged once per receiver and name.
    // Calls a registered operation of this component; false when it has none of that name.
    bool Call(Component& component, const std::string& operation, const OpArg& arg = {}) const;
    // Calls the operation on every component of the object that has it (by-name messages).
    bool Send(GameObject& object, const std::string& operation, const OpArg& arg = {}) const;
    // Logs, once per receiver and operation, that a call by name found nothing to take it.
    void ReportMissing(const std::string& receiver, const std::string& operation) const;

    void ReadComponent(Component& c, const JsonValue& j, FieldContext& ctx) const;
    Json WriteComponent(const Component& c, FieldContext& ctx) const;

  private:
    TypeInfo& Add(std::unique_ptr<TypeInfo> info, const std::type_info& type);
    bool TryCall(Component& component, const std::string& operation, const OpArg& arg) const;
    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    mutable std::unordered_set<std::string> reportedMissing_;
};

// Keys of a component entry that are not fields.
inline const std::vector<std::string> kComponentKeys{"type", "enabled"};

} // namespace engine
