// Surface look of a renderer: colour, emission, texture and blending. Each renderer holds its own copy,
// so code can recolour one object (`renderer->material.color = ...`) without touching others. Content
// gives a material inline ({"color": ...}) or by name of a shared file under content/materials/.
#pragma once
#include "engine/core/FieldTraits.h"
#include "engine/core/MathTypes.h"

#include <string>

namespace engine {

struct Material {
    Color color;
    Color emissionColor{0, 0, 0, 1};
    bool emission = false; // the "_EMISSION" keyword: emissionColor is added only while it is on
    // Empty = none (white); "Circle" = built-in soft disc; else a PNG under content/ without extension.
    std::string texture;
    Vector2 tiling{1, 1};
    Vector2 offset{0, 0};
    bool transparent = false; // alpha-blended and drawn back to front after opaque objects
    bool unlit = false;       // ignore the light: flat colour

    static void Describe(RecordBuilder<Material>& b);

    // Shader-style access by property name: "_Color", "_EmissionColor"; keyword "_EMISSION".
    void SetColor(const std::string& property, const Color& value);
    Color GetColor(const std::string& property) const;
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;

    bool operator==(const Material&) const = default;
};

// An inline record, or "materials/Name" naming content/materials/Name.json (a material record).
template <> struct FieldTraits<Material> {
    static void Read(Material& m, const JsonValue& j, FieldContext& ctx);
    static Json Write(const Material& m, FieldContext& ctx);
};

} // namespace engine
