// How each designer-field type reads from and writes to JSON. Modules add their own asset types
// by specialising FieldTraits next to the type.
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Binding.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/JsonValue.h"
#include "engine/core/LayerMask.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Fields are read from a loaded document and written as a tree.
using Json = nlohmann::json;

template <class T, class = void> struct FieldTraits; // a missing specialisation is a compile error

template <class R> class RecordBuilder;
template <class R>
concept Record = requires(RecordBuilder<R>& b) {
    R::Describe(b);
};

namespace field {
float Number(const JsonValue& j, FieldContext& ctx);
void Numbers(const JsonValue& j, FieldContext& ctx, float* out, size_t min, size_t max);
// The template-root-relative path of a reference, validated or resolved per the context.
GameObject* ResolveRef(const JsonValue& j, FieldContext& ctx);
Json WriteRef(const GameObject* target, FieldContext& ctx);
// The shortest decimal that reads back as the same float, so saved content stays readable.
Json FloatJson(float v);
int LayerByName(const std::string& name, FieldContext& ctx);
void CheckTemplatePath(const std::string& path, FieldContext& ctx);
} // namespace field

template <> struct FieldTraits<bool> {
    static void Read(bool& v, const JsonValue& j, FieldContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        v = j.get<bool>();
    }
    static Json Write(const bool& v, FieldContext&) { return v; }
};

template <> struct FieldTraits<int> {
    static void Read(int& v, const JsonValue& j, FieldContext& ctx) {
        float f = field::Number(j, ctx);
        if (f != std::floor(f)) ctx.Fail("expected a whole number");
        // 2^31 is the first float past the int range; the cast would be undefined there.
        if (f < -2147483648.0f || f >= 2147483648.0f)
            ctx.Fail("expected a whole number within the int range");
        v = static_cast<int>(f);
    }
    static Json Write(const int& v, FieldContext&) { return v; }
};

template <> struct FieldTraits<float> {
    static void Read(float& v, const JsonValue& j, FieldContext& ctx) { v = field::Number(j, ctx); }
    static Json Write(const float& v, FieldContext&) { return field::FloatJson(v); }
};

template <> struct FieldTraits<std::string> {
    static void Read(std::string& v, const JsonValue& j, FieldContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string");
        v = j.text();
    }
    static Json Write(const std::string& v, FieldContext&) { return v; }
};

template <NamedEnum E> struct FieldTraits<E> {
    static void Read(E& v, const JsonValue& j, FieldContext& ctx) {
        if (j.is_number_integer()) {
            // An enumerator by number must be one of the named ones.
            const bool huge = j.is_number_unsigned() && j.get<unsigned long long>() > (1ull << 62);
            const long long n = huge ? 0 : j.get<long long>();
            for (auto& [value, name] : EnumInfo<E>::Entries())
                if (!huge && static_cast<long long>(value) == n) {
                    v = value;
                    return;
                }
            ctx.Fail("no value numbered " + j.dump());
        }
        if (!j.is_string()) ctx.Fail("expected an enumeration name");
        for (auto& [value, name] : EnumInfo<E>::Entries())
            if (name == j.text()) {
                v = value;
                return;
            }
        ctx.Fail("unknown value \"" + j.get<std::string>() + "\"");
    }
    static Json Write(const E& v, FieldContext&) { return EnumName(v); }
};

template <int N, class V> struct VectorTraits {
    static void Read(V& v, const JsonValue& j, FieldContext& ctx) {
        float f[N];
        field::Numbers(j, ctx, f, N, N);
        for (int i = 0; i < N; ++i)
            v[i] = f[i];
    }
    static Json Write(const V& v, FieldContext&) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i)
            a.push_back(v[i]);
        return a;
    }
};
template <> struct FieldTraits<Vector2> : VectorTraits<2, Vector2> {};
template <> struct FieldTraits<Vector3> : VectorTraits<3, Vector3> {};
template <> struct FieldTraits<Vector4> : VectorTraits<4, Vector4> {};

// Euler degrees [x, y, z], or a quaternion [x, y, z, w].
template <> struct FieldTraits<Quaternion> {
    static void Read(Quaternion& q, const JsonValue& j, FieldContext& ctx);
    static Json Write(const Quaternion& q, FieldContext&);
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct FieldTraits<Color> {
    static void Read(Color& c, const JsonValue& j, FieldContext& ctx);
    static Json Write(const Color& c, FieldContext&);
};

// A list of layer names, or the bit mask as a number.
template <> struct FieldTraits<LayerMask> {
    static void Read(LayerMask& m, const JsonValue& j, FieldContext& ctx);
    static Json Write(const LayerMask& m, FieldContext&);
};

// [[time, value], ...] or [[time, value, inTangent, outTangent], ...]
template <> struct FieldTraits<AnimationCurve> {
    static void Read(AnimationCurve& c, const JsonValue& j, FieldContext& ctx);
    static Json Write(const AnimationCurve& c, FieldContext&);
};

// {"colors": [[t, r, g, b], ...], "alphas": [[t, a], ...]}
template <> struct FieldTraits<Gradient> {
    static void Read(Gradient& g, const JsonValue& j, FieldContext& ctx);
    static Json Write(const Gradient& g, FieldContext&);
};

// "path/of/template" or null.
template <> struct FieldTraits<TemplateRef> {
    static void Read(TemplateRef& t, const JsonValue& j, FieldContext& ctx);
    static Json Write(const TemplateRef& t, FieldContext&) { return t.path.empty() ? Json() : Json(t.path); }
};

// {"target": {"ref": "Path"}, "component": "Type", "operation": "Name", "argument": 1}
template <> struct FieldTraits<Binding> {
    static void Read(Binding& b, const JsonValue& j, FieldContext& ctx);
    static Json Write(const Binding& b, FieldContext& ctx);
};

// {"ref": "Body/Eye"} relative to the template root ("" is the root itself), or null.
template <class T> struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& r, const JsonValue& j, FieldContext& ctx) {
        GameObject* go = field::ResolveRef(j, ctx);
        if (!go) {
            r = nullptr;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            r = go;
        } else if constexpr (std::is_same_v<T, Transform>) {
            r = &go->transform();
        } else {
            T* c = go->GetComponent<T>();
            if (!c) ctx.Fail("object \"" + go->name + "\" has no " + TypeDisplayName(typeid(T)));
            r = c;
        }
    }
    static Json Write(const Ref<T>& r, FieldContext& ctx) {
        const GameObject* go = nullptr;
        if (T* t = r.get()) {
            if constexpr (std::is_same_v<T, GameObject>)
                go = t;
            else
                go = &dynamic_cast<const Component*>(t)->gameObject();
        }
        return field::WriteRef(go, ctx);
    }
};

// The element loop lists and fixed-size arrays share: each element read under its index in the JSON
// path, and written back in order.
template <class T> struct ElementsTraits {
    template <class C> static void ReadElements(C& elements, const JsonValue& j, FieldContext& ctx) {
        for (size_t i = 0; i < j.size(); ++i) {
            FieldContext::Scope s(ctx, std::to_string(i));
            FieldTraits<T>::Read(elements[i], j[i], ctx);
        }
    }
    template <class C> static Json Write(const C& elements, FieldContext& ctx) {
        Json a = Json::array();
        for (auto& e : elements)
            a.push_back(FieldTraits<T>::Write(e, ctx));
        return a;
    }
};

template <class T> struct FieldTraits<std::vector<T>> : ElementsTraits<T> {
    static void Read(std::vector<T>& v, const JsonValue& j, FieldContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        v.clear();
        v.resize(j.size());
        ElementsTraits<T>::ReadElements(v, j, ctx);
    }
};

template <class T, size_t N> struct FieldTraits<std::array<T, N>> : ElementsTraits<T> {
    static void Read(std::array<T, N>& v, const JsonValue& j, FieldContext& ctx) {
        if (!j.is_array() || j.size() != N) ctx.Fail("expected a list of " + std::to_string(N));
        ElementsTraits<T>::ReadElements(v, j, ctx);
    }
};

namespace field {
// Reads a field from a tree made in code (tools and tests), as it would read from a loaded file.
template <class T> void ReadTree(T& v, const Json& tree, FieldContext& ctx) {
    FieldTraits<T>::Read(v, JsonDocument::FromTree(tree).root(), ctx);
}
} // namespace field

} // namespace engine

#include "engine/core/RecordBuilder.h"
