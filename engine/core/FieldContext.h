// What a field reader or writer needs beyond the JSON value: error location and reference paths.
#pragma once
#include "engine/core/ContentError.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

struct FieldContext {
    std::string file;
    std::string path; // JSON path of the value being read, for errors
    // Set while instantiating: object at a path relative to the template root, or null.
    std::function<GameObject*(const std::string&)> resolve;
    // Set while validating: does a path exist in the template.
    std::function<bool(const std::string&)> pathExists;
    // Set while saving: the path of an object relative to the saved root, or empty if outside it.
    std::function<std::string(const GameObject*)> pathOf;

    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, path, message); }

    // Scopes the JSON path for nested values.
    struct Scope {
        FieldContext& ctx;
        size_t length;
        Scope(FieldContext& c, std::string_view key) : ctx(c), length(c.path.size()) {
            c.path += '/';
            c.path += key;
        }
        ~Scope() { ctx.path.resize(length); }
    };
};

} // namespace engine
