/*
 * Builds and reads tagged values: a factory starts from Make, which sets the kind, then fills the
 * union member that kind uses. Strings, arrays and objects hold a pointer and a count, so the
 * storage behind them has to outlive them. Lookups by key run from operator[] through find to
 * KeyPosition, a binary search that relies on the members being sorted. ToTree recurses and copies
 * everything out, so its result no longer depends on that storage.
 */
#include "engine/core/JsonValue.h"

#include <algorithm>

namespace engine {

JsonValue JsonValue::Bool(bool v) {
    JsonValue j = Make(Kind::Bool);
    j.boolean_ = v;
    return j;
}

JsonValue JsonValue::Integer(std::int64_t v) {
    JsonValue j = Make(Kind::Integer);
    j.integer_ = v;
    return j;
}

JsonValue JsonValue::Unsigned(std::uint64_t v) {
    JsonValue j = Make(Kind::Unsigned);
    j.unsigned_ = v;
    return j;
}

JsonValue JsonValue::Float(double v) {
    JsonValue j = Make(Kind::Float);
    j.float_ = v;
    return j;
}

JsonValue JsonValue::String(std::string_view text) {
    JsonValue j = Make(Kind::String);
    j.text_ = text.data();
    j.size_ = static_cast<std::uint32_t>(text.size());
    return j;
}

JsonValue JsonValue::Array(std::span<const JsonValue> items) {
    JsonValue j = Make(Kind::Array);
    j.items_ = items.data();
    j.size_ = static_cast<std::uint32_t>(items.size());
    return j;
}

JsonValue JsonValue::Object(std::span<const JsonMember> members) {
    JsonValue j = Make(Kind::Object);
    j.members_ = members.data();
    j.size_ = static_cast<std::uint32_t>(members.size());
    return j;
}

size_t JsonValue::size() const {
    switch (kind_) {
    case Kind::Null:
        return 0;
    case Kind::Array:
    case Kind::Object:
        return size_;
    default:
        return 1;
    }
}

// With keys a, c and e, looking for c gives the second member, d gives the third, and f gives one
// past the last, so a caller has to test for the end before reading the member.
const JsonMember* KeyPosition(std::span<const JsonMember> members, std::string_view key) {
    return std::lower_bound(members.data(), members.data() + members.size(), key,
                            [](const JsonMember& m, std::string_view k) { return m.key < k; });
}

const JsonValue* JsonValue::find(std::string_view key) const {
    // The union holds a member pointer only for an object; for other kinds the same bytes are a
    // number, a flag or another pointer.
    if (!is_object()) return nullptr;
    const JsonMember* end = members_ + size_;
    const JsonMember* it = KeyPosition({members_, size_}, key);
    return it != end && it->key == key ? &it->value : nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    // One shared null lets lookups chain through missing keys: a lookup in a null finds nothing
    // and returns this same object again.
    static const JsonValue kNull;
    const JsonValue* v = find(key);
    return v ? *v : kNull;
}

std::span<const JsonMember> JsonValue::items() const {
    if (!is_object()) return {};
    return {members_, size_};
}

nlohmann::json JsonValue::ToTree() const {
    switch (kind_) {
    case Kind::Null:
        return nullptr;
    case Kind::Bool:
        return boolean_;
    case Kind::Integer:
        return integer_;
    case Kind::Unsigned:
        return unsigned_;
    case Kind::Float:
        return float_;
    case Kind::String:
        return std::string(text());
    case Kind::Array: {
        nlohmann::json a = nlohmann::json::array();
        for (const JsonValue& v : *this)
            a.push_back(v.ToTree());
        return a;
    }
    case Kind::Object: {
        nlohmann::json o = nlohmann::json::object();
        for (const JsonMember& m : items())
            o[std::string(m.key)] = m.value.ToTree();
        return o;
    }
    }
    return nullptr;
}

} // namespace engine
