// The one way content JSON is read: a regular file of bounded size, parsed with a cap on nesting
// depth, every fault a ContentError naming the file ("file: /: not valid JSON: ...").
#pragma once
#include "engine/core/ContentError.h"
#include "engine/core/JsonDocument.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class ContentJson {
  public:
    static constexpr int MAX_DEPTH = 128;                      // objects and lists inside each other
    static constexpr std::uintmax_t MAX_FILE_SIZE = 64u << 20; // bytes

    // What the game loads content from.
    static JsonDocument ParseDocument(std::string_view text, const std::string& file);
    static JsonDocument LoadDocument(const std::string& file);
    // The same values as a tree, for tools that edit or write content.
    static nlohmann::json Parse(std::string_view text, const std::string& file);
    static nlohmann::json Load(const std::string& file);
};

} // namespace engine
