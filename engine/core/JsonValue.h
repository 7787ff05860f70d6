// One value of a parsed content file: a small handle into the file's JsonDocument, read with the
// few operations content readers need. Object members are kept sorted by key with one entry per key
// (the last one written wins), so readers meet them in the same order whatever the file's layout.
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

struct JsonMember;

class JsonValue {
  public:
    // Whole numbers keep the kind they were written as: unsigned unless they have a sign.
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    JsonValue() : integer_(0) {}
    static JsonValue Bool(bool v);
    static JsonValue Integer(std::int64_t v);
    static JsonValue Unsigned(std::uint64_t v);
    static JsonValue Float(double v);
    // The text, list and members stay where they are (in a document's storage).
    static JsonValue String(std::string_view text);
    static JsonValue Array(std::span<const JsonValue> items);
    static JsonValue Object(std::span<const JsonMember> members);

    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }
    bool is_boolean() const { return kind_ == Kind::Bool; }
    bool is_number() const {
        return kind_ == Kind::Integer || kind_ == Kind::Unsigned || kind_ == Kind::Float;
    }
    bool is_number_integer() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
    bool is_number_unsigned() const { return kind_ == Kind::Unsigned; }
    bool is_number_float() const { return kind_ == Kind::Float; }
    bool is_string() const { return kind_ == Kind::String; }
    bool is_array() const { return kind_ == Kind::Array; }
    bool is_object() const { return kind_ == Kind::Object; }

    // Elements of a list or members of an object; 0 for null, 1 for any other single value.
    size_t size() const;
    bool empty() const { return size() == 0; }

    // An element of a list; i must be below size().
    const JsonValue& operator[](size_t i) const { return items_[i]; }
    const JsonValue* begin() const { return is_array() ? items_ : nullptr; }
    const JsonValue* end() const { return is_array() ? items_ + size_ : nullptr; }

    // A member of an object: null when there is none (or this is not an object).
    const JsonValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    std::span<const JsonMember> items() const;

    // The value as T: a number of any kind converts to any arithmetic T, a string to std::string.
    // The caller has checked the kind.
    template <class T> T get() const {
        if constexpr (std::is_same_v<T, bool>) {
            return boolean_;
        } else if constexpr (std::is_arithmetic_v<T>) {
            switch (kind_) {
            case Kind::Integer:
                return static_cast<T>(integer_);
            case Kind::Unsigned:
                return static_cast<T>(unsigned_);
            case Kind::Float:
                return static_cast<T>(float_);
            default:
                return T{};
            }
        } else {
            static_assert(std::is_same_v<T, std::string>,
                          "a content value reads as bool, a number or a string");
            return std::string(text());
        }
    }
    // The text of a string (empty for anything else).
    std::string_view text() const {
        return is_string() ? std::string_view(text_, size_) : std::string_view();
    }
    bool operator==(std::string_view s) const { return is_string() && text() == s; }

    // The same value as a free-standing tree, for writing out or comparing.
    nlohmann::json ToTree() const;
    std::string dump() const { return ToTree().dump(); }

  private:
    static JsonValue Make(Kind kind) {
        JsonValue v;
        v.kind_ = kind;
        return v;
    }

    Kind kind_ = Kind::Null;
    std::uint32_t size_ = 0; // bytes of a string, elements of a list, members of an object
    union {
        bool boolean_;
        std::int64_t integer_;
        std::uint64_t unsigned_;
        double float_;
        const char* text_;
        const JsonValue* items_;
        const JsonMember* members_;
    };
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

// Where `key` is, or would go, among members sorted by key.
const JsonMember* KeyPosition(std::span<const JsonMember> members, std::string_view key);

} // namespace engine
