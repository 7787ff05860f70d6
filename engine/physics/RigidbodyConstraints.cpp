/*
 * Reads and writes constraint sets as content, taking a mask, a name or a list of names. Write
 * prefers a single name and falls back to a list, and Read accepts both forms.
 */
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace {

constexpr uint32_t kAllBits = static_cast<uint32_t>(RigidbodyConstraints::FreezeAll);

// There is no return after the last Fail, so this relies on Fail not returning.
RigidbodyConstraints ByName(const JsonValue& j, FieldContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a constraint name");
    for (auto& [value, name] : EnumInfo<RigidbodyConstraints>::Entries())
        if (name == j.get<std::string>()) return value;
    ctx.Fail("unknown constraint \"" + j.get<std::string>() + "\"");
}

} // namespace

void FieldTraits<RigidbodyConstraints>::Read(RigidbodyConstraints& v, const JsonValue& j, FieldContext& ctx) {
    if (j.is_number_integer()) {
        auto bits = j.get<int64_t>();
        // The flags use bits 1 to 6, so kAllBits is 126: 10 is accepted, while 1 and 128 are
        // refused.
        if (bits < 0 || (static_cast<uint64_t>(bits) & ~uint64_t{kAllBits}) != 0)
            ctx.Fail("constraint mask " + std::to_string(bits) + " has unknown bits");
        v = static_cast<RigidbodyConstraints>(bits);
        return;
    }
    if (j.is_array()) {
        // Collected apart from v, which stays unchanged if a name fails; an empty list gives None.
        RigidbodyConstraints set = RigidbodyConstraints::None;
        for (size_t i = 0; i < j.size(); ++i) {
            FieldContext::Scope s(ctx, std::to_string(i));
            set = set | ByName(j[i], ctx);
        }
        v = set;
        return;
    }
    v = ByName(j, ctx);
}

Json FieldTraits<RigidbodyConstraints>::Write(const RigidbodyConstraints& v, FieldContext&) {
    for (auto& [value, name] : EnumInfo<RigidbodyConstraints>::Entries())
        if (value == v) return name;
    // A mix without a name of its own: list the single axes.
    Json names = Json::array();
    for (auto& [value, name] : EnumInfo<RigidbodyConstraints>::Entries()) {
        uint32_t bits = static_cast<uint32_t>(value);
        // Only single-bit values pass, which leaves out None and the combined names. A value of 10
        // is written as FreezePositionX and FreezePositionZ.
        if (bits != 0 && (bits & (bits - 1)) == 0 && HasFlag(v, value)) names.push_back(name);
    }
    return names;
}

} // namespace engine
