// The storage of one parsed content file: every value, string, list and member in a few large blocks,
// freed together with the document. Built in document order (ContentJson feeds it from the reader),
// then read through root(); a document moves without moving its values.
#pragma once
#include "engine/core/JsonValue.h"

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace engine {

class JsonDocument {
  public:
    JsonDocument() = default;
    JsonDocument(JsonDocument&&) noexcept = default;
    JsonDocument& operator=(JsonDocument&&) noexcept = default;

    // A document holding the same values as a tree (for content made in code).
    static JsonDocument FromTree(const nlohmann::json& tree);

    const JsonValue& root() const { return root_; }

    // Building, in document order: Key before each member's value, Start and End around lists and
    // objects. depth() is the number of lists and objects open.
    void Value(JsonValue scalar); // null, true/false or a number
    void String(std::string_view text);
    void Key(std::string_view key);
    void StartArray() { open_.push_back({false, values_.size(), key_}); }
    void StartObject() { open_.push_back({true, members_.size(), key_}); }
    void EndArray();
    void EndObject();
    size_t depth() const { return open_.size(); }

    // A deep copy of a value (from any document) into this one, and the bytes such copies need: a
    // document reserved for exactly its copies holds them in one block with nothing to spare.
    JsonValue CopyOf(const JsonValue& value);
    static size_t CopySize(const JsonValue& value);
    void Reserve(size_t bytes);

    // A copy of an object with one member set (added, or replacing the one of that key), kept here;
    // the object and the value may live in another document that outlives this one's use of them.
    JsonValue WithMember(const JsonValue& object, std::string_view key, const JsonValue& value);

  private:
    struct Open {
        bool isObject;
        size_t start;         // in members_ or values_
        std::string_view key; // of the member it is the value of
    };

    void* Allocate(size_t bytes);
    std::string_view Copy(std::string_view text);
    void Place(JsonValue v);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::byte* blockEnd_ = nullptr;
    size_t reserved_ = 0; // bytes in all blocks
    // What is open while building: elements and members not yet closed, and the pending key.
    std::vector<JsonValue> values_;
    std::vector<JsonMember> members_;
    std::vector<Open> open_;
    std::string_view key_;
    JsonValue root_;
};

} // namespace engine
