/*
 * Reads and writes materials through one field table and gives code access to them by shader
 * property name. FieldTraits<Material>::Read takes either a name, which LoadShared turns into a
 * cached material that is copied over the target, or a record, which is read into the target field
 * by field. Property and keyword calls compare names exactly with the constants below and change
 * the same members that the table lists.
 */
#include "engine/render/Material.h"

#include "engine/core/AssetPath.h"
#include "engine/core/ContentJson.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <unordered_map>

namespace engine {

namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kEmissionColor = "_EmissionColor";
constexpr const char* kEmission = "_EMISSION";

void WarnUnknown(const char* what, const std::string& name) {
    Log::Warning("Material has no {} \"{}\"", what, name);
}

// Shared material files, parsed once per run.
const Material& LoadShared(const std::string& path, FieldContext& ctx) {
    // Keyed by the path as given. Nothing is erased and map elements do not move on rehash, so the
    // returned reference stays valid.
    static std::unordered_map<std::string, Material> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    if (!AssetPath::IsSafe(path)) ctx.Fail("\"" + path + "\" is not a content path");
    std::string file = AssetPath::File(path, ".json");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) ctx.Fail("no material \"" + path + "\"");
    const JsonDocument doc = ContentJson::LoadDocument(file);
    // Names the material file, while the two checks above report through the context of the record
    // that asked for it.
    FieldContext fileCtx{file, "", nullptr, nullptr, nullptr};
    Material m;
    ReadFields(RecordBuilder<Material>::Fields(), &m, doc.root(), fileCtx);
    return cache[path] = m;
}

} // namespace

// Read and Write both go by this table: a member left out of it is neither read nor written.
void Material::Describe(RecordBuilder<Material>& b) {
    b.Field("color", &Material::color)
        .Field("emissionColor", &Material::emissionColor)
        .Field("emission", &Material::emission)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("transparent", &Material::transparent)
        .Field("unlit", &Material::unlit);
}

// Setting "_EmissionColor" leaves the emission flag alone; EnableKeyword has to turn it on.
void Material::SetColor(const std::string& property, const Color& value) {
    if (property == kColor)
        color = value;
    else if (property == kEmissionColor)
        emissionColor = value;
    else
        WarnUnknown("colour", property);
}

Color Material::GetColor(const std::string& property) const {
    if (property == kColor) return color;
    if (property == kEmissionColor) return emissionColor;
    WarnUnknown("colour", property);
    return Color{0, 0, 0, 0};
}

void Material::EnableKeyword(const std::string& keyword) {
    if (keyword == kEmission)
        emission = true;
    else
        WarnUnknown("keyword", keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    if (keyword == kEmission)
        emission = false;
    else
        WarnUnknown("keyword", keyword);
}

// An unknown keyword counts as off, without a warning.
bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return keyword == kEmission && emission;
}

void FieldTraits<Material>::Read(Material& m, const JsonValue& j, FieldContext& ctx) {
    if (j.is_string()) {
        // A name replaces every field, including those set by an earlier read. This is a copy, so
        // recolouring m leaves the cached material unchanged.
        m = LoadShared(j.get<std::string>(), ctx);
        return;
    }
    if (!j.is_object()) ctx.Fail("expected a material record or a \"materials/...\" name");
    // Fields not given keep their value, so a template override can change just the colour.
    ReadFields(RecordBuilder<Material>::Fields(), &m, j, ctx);
}

// The shared name is not kept, so a material read by name is written as a record.
Json FieldTraits<Material>::Write(const Material& m, FieldContext& ctx) {
    return WriteFields(RecordBuilder<Material>::Fields(), &m, ctx);
}

} // namespace engine
