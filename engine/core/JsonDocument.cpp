/*
 * Builds a read-only value tree inside blocks that are never resized, so pointers into them stay
 * valid as more is added. Elements and members of open lists and objects wait on shared stacks;
 * closing one copies its tail of the stack into a block and places the result in its parent, or as
 * the root. Objects are stored sorted by key without duplicates. Copies and edits write new values
 * into the same blocks and leave their source untouched.
 */
#include "engine/core/JsonDocument.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// JsonMember contains a JsonValue, so its alignment suits both kinds of array.
constexpr size_t kAlign = alignof(JsonMember);
constexpr size_t kFirstBlock = 1u << 10, kLargestBlock = 1u << 20;

// Rounds up to a multiple of kAlign, a power of two: with 8, 13 becomes 16 and 0 stays 0.
size_t Aligned(size_t bytes) {
    return (bytes + kAlign - 1) & ~(kAlign - 1);
}

bool KeyLess(const JsonMember& a, const JsonMember& b) {
    return a.key < b.key;
}

void Add(JsonDocument& doc, const nlohmann::json& j) {
    using T = nlohmann::json::value_t;
    switch (j.type()) {
    case T::null:
    case T::discarded:
    case T::binary: // not in content files
        doc.Value(JsonValue());
        break;
    case T::boolean:
        doc.Value(JsonValue::Bool(j.get<bool>()));
        break;
    case T::number_integer:
        doc.Value(JsonValue::Integer(j.get<std::int64_t>()));
        break;
    case T::number_unsigned:
        doc.Value(JsonValue::Unsigned(j.get<std::uint64_t>()));
        break;
    case T::number_float:
        doc.Value(JsonValue::Float(j.get<double>()));
        break;
    case T::string:
        doc.String(j.get_ref<const std::string&>());
        break;
    case T::array:
        doc.StartArray();
        for (const nlohmann::json& e : j)
            Add(doc, e);
        doc.EndArray();
        break;
    case T::object:
        doc.StartObject();
        // The tree iterates its keys in ascending order, so EndObject has nothing to sort here.
        for (const auto& [key, value] : j.items()) {
            doc.Key(key);
            Add(doc, value);
        }
        doc.EndObject();
        break;
    }
}

} // namespace

JsonDocument JsonDocument::FromTree(const nlohmann::json& tree) {
    JsonDocument doc;
    Add(doc, tree);
    return doc;
}

// With small requests the blocks run 1024, 1024, 2048, 4096 bytes and so on up to the cap; a
// larger request gets a block of its own size. What was left of the previous block is not used
// again. Zero bytes on a new document returns null without making a block.
void* JsonDocument::Allocate(size_t bytes) {
    bytes = Aligned(bytes);
    if (static_cast<size_t>(blockEnd_ - next_) < bytes) {
        // Each block as large as all before it: a small template wastes little, a large file takes
        // few blocks, and at most about half of the last one is left unused.
        const size_t size = std::max(bytes, std::clamp(reserved_, kFirstBlock, kLargestBlock));
        reserved_ += size;
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        next_ = blocks_.back().get();
        blockEnd_ = next_ + size;
    }
    void* p = next_;
    next_ += bytes;
    return p;
}

std::string_view JsonDocument::Copy(std::string_view text) {
    if (text.empty()) return {};
    char* p = static_cast<char*>(Allocate(text.size()));
    std::memcpy(p, text.data(), text.size());
    return {p, text.size()};
}

// Hands a finished value to the innermost open list or object; with nothing open it becomes the
// root.
void JsonDocument::Place(JsonValue v) {
    if (open_.empty()) {
        root_ = v;
        // Nothing more is built: the building stacks are let go.
        values_ = {};
        members_ = {};
        open_ = {};
    } else if (open_.back().isObject) {
        members_.push_back({key_, v});
    } else {
        values_.push_back(v);
    }
}

void JsonDocument::Value(JsonValue scalar) {
    Place(scalar);
}

void JsonDocument::String(std::string_view text) {
    Place(JsonValue::String(Copy(text)));
}

void JsonDocument::Key(std::string_view key) {
    key_ = Copy(key);
}

void JsonDocument::EndArray() {
    // The elements are everything above start, since nested lists have already collapsed to one
    // value each. For [1, [2, 3]] the inner list starts at 1, takes 2 and 3 off the stack and is
    // placed as the second element of the outer one.
    const size_t start = open_.back().start, count = values_.size() - start;
    auto* items = static_cast<JsonValue*>(Allocate(count * sizeof(JsonValue)));
    std::uninitialized_copy(values_.begin() + static_cast<std::ptrdiff_t>(start), values_.end(), items);
    values_.resize(start);
    // Objects inside the list have overwritten key_, so the key this list belongs to is restored
    // before Place uses it.
    key_ = open_.back().key;
    open_.pop_back();
    Place(JsonValue::Array({items, count}));
}

void JsonDocument::EndObject() {
    const auto first = members_.begin() + static_cast<std::ptrdiff_t>(open_.back().start);
    auto last = members_.end();
    // Sorted by key, one member per key, the last written winning: a key written twice keeps its
    // second value.
    if (std::adjacent_find(
            first, last, [](const JsonMember& a, const JsonMember& b) { return !(a.key < b.key); }) != last) {
        // Stable, so equal keys keep the order they were written in and the last of each run is
        // the newest. Members b:1, a:2, b:3 sort to a:2, b:1, b:3 and shrink to a:2, b:3.
        std::stable_sort(first, last, KeyLess);
        auto out = first;
        for (auto it = first; it != last; ++it) {
            if (it + 1 != last && it[1].key == it->key) continue;
            *out++ = *it;
        }
        last = out;
    }
    const size_t count = static_cast<size_t>(last - first);
    auto* members = static_cast<JsonMember*>(Allocate(count * sizeof(JsonMember)));
    std::uninitialized_copy(first, last, members);
    // Erases to the real end of the stack, not to last, so leftovers of dropped duplicates go too.
    members_.erase(first, members_.end());
    key_ = open_.back().key;
    open_.pop_back();
    Place(JsonValue::Object({members, count}));
}

// Must count the same allocations as CopyOf, each rounded as Allocate rounds it; otherwise a
// reserved block no longer fits its copies exactly.
size_t JsonDocument::CopySize(const JsonValue& value) {
    size_t bytes = 0;
    if (value.is_string()) {
        bytes = Aligned(value.text().size());
    } else if (value.is_array()) {
        bytes = Aligned(value.size() * sizeof(JsonValue));
        for (const JsonValue& v : value)
            bytes += CopySize(v);
    } else if (value.is_object()) {
        bytes = Aligned(value.size() * sizeof(JsonMember));
        for (const JsonMember& m : value.items())
            bytes += Aligned(m.key.size()) + CopySize(m.value);
    }
    return bytes;
}

// Makes a block of exactly the given size, without the minimum Allocate applies, unless the
// current one already has room.
void JsonDocument::Reserve(size_t bytes) {
    if (bytes == 0 || static_cast<size_t>(blockEnd_ - next_) >= bytes) return;
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
    next_ = blocks_.back().get();
    blockEnd_ = next_ + bytes;
    reserved_ += bytes;
}

JsonValue JsonDocument::CopyOf(const JsonValue& value) {
    if (value.is_string()) return JsonValue::String(Copy(value.text()));
    if (value.is_array()) {
        // The array is taken before its elements are copied; their own allocations follow it and
        // cannot move it.
        auto* items = static_cast<JsonValue*>(Allocate(value.size() * sizeof(JsonValue)));
        for (size_t i = 0; i < value.size(); ++i)
            new (items + i) JsonValue(CopyOf(value[i]));
        return JsonValue::Array({items, value.size()});
    }
    if (value.is_object()) {
        const std::span<const JsonMember> old = value.items();
        auto* members = static_cast<JsonMember*>(Allocate(old.size() * sizeof(JsonMember)));
        for (size_t i = 0; i < old.size(); ++i)
            new (members + i) JsonMember{Copy(old[i].key), CopyOf(old[i].value)};
        return JsonValue::Object({members, old.size()});
    }
    // Null, booleans and numbers refer to no storage, so the value itself is the copy.
    return value;
}

// Only the member array and the new key are copied; the other keys and all values still point into
// their own storage. Inserting at the key's position keeps the order: b added to a, c gives three
// members, while setting c again leaves two.
JsonValue JsonDocument::WithMember(const JsonValue& object, std::string_view key, const JsonValue& value) {
    const std::span<const JsonMember> old = object.items();
    const JsonMember* at = KeyPosition(old, key);
    const JsonMember* end = old.data() + old.size();
    const bool replaces = at != end && at->key == key;
    const size_t count = old.size() + (replaces ? 0 : 1);
    auto* members = static_cast<JsonMember*>(Allocate(count * sizeof(JsonMember)));
    JsonMember* out = std::uninitialized_copy(old.data(), at, members);
    new (out++) JsonMember{Copy(key), value};
    std::uninitialized_copy(replaces ? at + 1 : at, end, out);
    return JsonValue::Object({members, count});
}

} // namespace engine
