/*
 * Matches JSON members to a field list by name when reading, and writes one member per field when
 * saving. Each step runs inside a context scope named after its field.
 */
#include "engine/core/RecordBuilder.h"

#include <algorithm>

namespace engine {

void ReadFields(const std::vector<FieldInfo>& fields, void* self, const JsonValue& j, FieldContext& ctx,
                const std::vector<std::string>& reservedKeys) {
    if (!j.is_object()) ctx.Fail("expected an object");
    for (const JsonMember& member : j.items()) {
        const std::string_view key = member.key;
        const JsonValue& value = member.value;
        // Reserved keys belong to the caller and are skipped before the unknown-field check.
        if (std::find(reservedKeys.begin(), reservedKeys.end(), key) != reservedKeys.end()) continue;
        FieldContext::Scope s(ctx, key);
        auto it =
            std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
        // The read below dereferences the iterator, so this relies on Fail not returning.
        if (it == fields.end()) ctx.Fail("unknown field");
        it->read(self, value, ctx);
    }
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* self, FieldContext& ctx) {
    Json out = Json::object();
    for (auto& f : fields) {
        FieldContext::Scope s(ctx, f.name);
        out[f.name] = f.write(self, ctx);
    }
    return out;
}

} // namespace engine
