/*
 * Converts component fields between JSON and their C++ values, one Read and Write pair per type,
 * on top of shared helpers for numbers, references and layers. Faults go to FieldContext::Fail,
 * which throws, so code after a check can rely on it having passed. Nested values open a Scope
 * first, so the error names the exact element. The callbacks set in the context decide whether a
 * reference is checked, resolved or written as a path.
 */
#include "engine/core/FieldTraits.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

#include "engine/core/AssetPath.h"

#include <cstdio>
#include <limits>
#include <spdlog/fmt/fmt.h>

namespace engine {

namespace field {

float Number(const JsonValue& j, FieldContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    double d = j.get<double>();
    // The range is tested while the value is still a double: 1e39 is finite there but does not fit
    // a float.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        ctx.Fail("expected a finite number");
    return static_cast<float>(d);
}

// Writes only as many entries as the list holds, so defaults the caller put in out survive for the
// rest. The array must have room for max values.
void Numbers(const JsonValue& j, FieldContext& ctx, float* out, size_t min, size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        ctx.Fail(min == max ? "expected a list of " + std::to_string(min) + " numbers"
                            : "expected " + std::to_string(min) + " to " + std::to_string(max) + " numbers");
    for (size_t i = 0; i < j.size(); ++i) {
        FieldContext::Scope s(ctx, std::to_string(i));
        out[i] = Number(j[i], ctx);
    }
}

GameObject* ResolveRef(const JsonValue& j, FieldContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_object() || j.size() != 1 || !j.contains("ref") || !j["ref"].is_string())
        ctx.Fail("expected {\"ref\": \"path\"} or null");
    std::string path = j["ref"].get<std::string>();
    // While validating there are no objects to point at, so the path is checked and the reference
    // stays null.
    if (ctx.pathExists) {
        if (!ctx.pathExists(path)) ctx.Fail("no object at \"" + path + "\"");
        return nullptr;
    }
    // With neither callback set, the shape has been checked but the path is not.
    if (!ctx.resolve) return nullptr;
    GameObject* go = ctx.resolve(path);
    if (!go) ctx.Fail("no object at \"" + path + "\"");
    return go;
}

Json WriteRef(const GameObject* target, FieldContext& ctx) {
    if (!target || !ctx.pathOf) return Json();
    std::string path = ctx.pathOf(target);
    // An empty path means the target lies outside the saved root, so it becomes null. The root
    // itself comes back as "." and is stored as an empty ref.
    if (path.empty() && target) return Json();
    return Json{{"ref", path == "." ? "" : path}};
}

Json FloatJson(float v) {
    if (v == 0) return 0.0; // no negative zero in files
    // Goes through the shortest text that reads back as the same float: 0.1f gives 0.1, where a
    // plain widening would give 0.10000000149011612.
    return std::stod(fmt::format("{}", v));
}

int LayerByName(const std::string& name, FieldContext& ctx) {
    // Without a running project only "Default" is known, as layer 0.
    int i =
        Runtime::HasCurrent() ? Runtime::Current().project().LayerIndex(name) : (name == "Default" ? 0 : -1);
    if (i < 0) ctx.Fail("unknown layer \"" + name + "\"");
    return i;
}

void CheckTemplatePath(const std::string& path, FieldContext& ctx) {
    if (!AssetPath::IsSafe(path)) ctx.Fail("\"" + path + "\" is not a path inside the content folder");
    if (!Resources::Exists(path)) ctx.Fail("no template \"" + path + "\"");
}

} // namespace field

void FieldTraits<Quaternion>::Read(Quaternion& q, const JsonValue& j, FieldContext& ctx) {
    float f[4];
    field::Numbers(j, ctx, f, 3, 4);
    // Three numbers are Euler angles, the form Write produces; four are a quaternion.
    if (j.size() == 3)
        q = math::Euler({f[0], f[1], f[2]});
    else {
        // Content lists x, y, z, w, while the constructor takes w first.
        q = Quaternion(f[3], f[0], f[1], f[2]);
        // Tested before normalising, which would divide by a length near zero.
        if (glm::length(q) < 1e-6f) ctx.Fail("a rotation quaternion cannot be zero");
        q = glm::normalize(q);
    }
}

Json FieldTraits<Quaternion>::Write(const Quaternion& q, FieldContext&) {
    Vector3 e = math::EulerAngles(q);
    return Json::array({field::FloatJson(e.x), field::FloatJson(e.y), field::FloatJson(e.z)});
}

void FieldTraits<Color>::Read(Color& c, const JsonValue& j, FieldContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r, g, b, a = 255;
        // The length picks the pattern, so alpha keeps its 255 when only six digits are given.
        // "#FF8000" gives 1, 0.502, 0 and alpha 1.
        bool ok = s.size() == 7   ? std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3
                  : s.size() == 9 ? std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4
                                  : false;
        if (!ok) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        c = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    // A list of three leaves alpha at 1.
    float f[4] = {1, 1, 1, 1};
    field::Numbers(j, ctx, f, 3, 4);
    c = {f[0], f[1], f[2], f[3]};
}

Json FieldTraits<Color>::Write(const Color& c, FieldContext&) {
    return Json::array({c.r, c.g, c.b, c.a});
}

void FieldTraits<LayerMask>::Read(LayerMask& m, const JsonValue& j, FieldContext& ctx) {
    // A whole number is taken as the raw bits, which is the form Write saves; -1 sets all 32.
    if (j.is_number_integer()) {
        m.value = static_cast<uint32_t>(j.get<int64_t>());
        return;
    }
    if (!j.is_array()) ctx.Fail("expected a list of layer names");
    m.value = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        FieldContext::Scope s(ctx, std::to_string(i));
        if (!j[i].is_string()) ctx.Fail("expected a layer name");
        // Each name adds the bit at its layer index, so layers 0 and 3 give 1 | 8 = 9, and a
        // repeated name changes nothing.
        m.value |= 1u << field::LayerByName(j[i].get<std::string>(), ctx);
    }
}

Json FieldTraits<LayerMask>::Write(const LayerMask& m, FieldContext&) {
    return m.value;
}

void FieldTraits<AnimationCurve>::Read(AnimationCurve& c, const JsonValue& j, FieldContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of keys");
    c.keys.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        FieldContext::Scope s(ctx, std::to_string(i));
        // A key is time, value, then the in and out tangents; tangents left out stay 0.
        float f[4] = {0, 0, 0, 0};
        field::Numbers(j[i], ctx, f, 2, 4);
        // Equal times pass, so two keys may share a time to make a step.
        if (!c.keys.empty() && f[0] < c.keys.back().time) ctx.Fail("keys must be in time order");
        c.keys.push_back({f[0], f[1], f[2], f[3]});
    }
}

Json FieldTraits<AnimationCurve>::Write(const AnimationCurve& c, FieldContext&) {
    Json a = Json::array();
    for (auto& k : c.keys)
        a.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return a;
}

void FieldTraits<Gradient>::Read(Gradient& g, const JsonValue& j, FieldContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected {\"colors\": [...], \"alphas\": [...]}");
    // Starts from an empty gradient, so a list missing from the JSON does not keep its old keys.
    g = {};
    for (auto& [key, value] : j.items()) {
        FieldContext::Scope s(ctx, key);
        if (key != "colors" && key != "alphas") ctx.Fail("unknown key");
        if (!value.is_array()) ctx.Fail("expected a list");
        for (size_t i = 0; i < value.size(); ++i) {
            FieldContext::Scope si(ctx, std::to_string(i));
            float f[5] = {0, 1, 1, 1, 1};
            if (key == "colors") {
                field::Numbers(value[i], ctx, f, 4, 4);
                // A colour key is time, r, g, b; its alpha is fixed at 1 because transparency has
                // its own keys.
                g.colorKeys.push_back({f[0], {f[1], f[2], f[3], 1}});
            } else {
                field::Numbers(value[i], ctx, f, 2, 2);
                g.alphaKeys.push_back({f[0], f[1]});
            }
        }
    }
}

Json FieldTraits<Gradient>::Write(const Gradient& g, FieldContext&) {
    Json colors = Json::array(), alphas = Json::array();
    for (auto& k : g.colorKeys)
        colors.push_back({k.time, k.color.r, k.color.g, k.color.b});
    for (auto& k : g.alphaKeys)
        alphas.push_back({k.time, k.alpha});
    return {{"colors", colors}, {"alphas", alphas}};
}

void FieldTraits<TemplateRef>::Read(TemplateRef& t, const JsonValue& j, FieldContext& ctx) {
    if (j.is_null()) {
        t.path.clear();
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a template path or null");
    t.path = j.get<std::string>();
    // The file is looked for only while validating; otherwise the path is stored as given.
    if (ctx.pathExists) field::CheckTemplatePath(t.path, ctx);
}

// The component type and operation are looked up in the global registry, so the types a binding
// names must be registered before it is read.
void FieldTraits<Binding>::Read(Binding& b, const JsonValue& j, FieldContext& ctx) {
    if (!j.is_object()) ctx.Fail("expected {\"target\", \"component\", \"operation\"}");
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "operation" && key != "argument") {
            FieldContext::Scope s(ctx, key);
            ctx.Fail("unknown key");
        }
    {
        // The key must be present, but its value may be null.
        FieldContext::Scope s(ctx, "target");
        if (!j.contains("target")) ctx.Fail("missing");
        b.target = field::ResolveRef(j["target"], ctx);
    }
    FieldTraits<std::string>::Read(b.component, j["component"], ctx);
    FieldTraits<std::string>::Read(b.operation, j["operation"], ctx);
    const TypeInfo* type = ComponentRegistry::Global().Find(b.component);
    if (!type) ctx.Fail("unknown component type \"" + b.component + "\"");
    const OpInfo* op = type->FindOp(b.operation);
    if (!op) ctx.Fail(b.component + " has no operation \"" + b.operation + "\"");
    // Drops an argument left from an earlier read, since the key is optional.
    b.argument = {};
    if (!j.contains("argument")) return;
    FieldContext::Scope s(ctx, "argument");
    const JsonValue& a = j["argument"];
    // The registered operation, not the JSON, decides the argument's type, so a whole 3 for a
    // float operation is stored as 3.0f.
    switch (op->arg) {
    case ArgKind::None:
        // Fail does not return, so this case cannot run on into the next.
        ctx.Fail("this operation takes no argument");
    case ArgKind::Int: {
        int v;
        FieldTraits<int>::Read(v, a, ctx);
        b.argument = v;
        break;
    }
    case ArgKind::Float:
        b.argument = field::Number(a, ctx);
        break;
    case ArgKind::Bool: {
        bool v;
        FieldTraits<bool>::Read(v, a, ctx);
        b.argument = v;
        break;
    }
    case ArgKind::String: {
        std::string v;
        FieldTraits<std::string>::Read(v, a, ctx);
        b.argument = v;
        break;
    }
    }
}

Json FieldTraits<Binding>::Write(const Binding& b, FieldContext& ctx) {
    Json j = {{"target", field::WriteRef(b.target.get(), ctx)},
              {"component", b.component},
              {"operation", b.operation}};
    std::visit(
        [&](auto&& v) {
            // A binding with no argument gets no key, which Read accepts for an operation of any
            // kind.
            if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) j["argument"] = v;
        },
        b.argument);
    return j;
}

} // namespace engine
