// One validated node of a template: what an instance of it is built from.
#pragma once
#include "engine/core/JsonValue.h"
#include "engine/core/MathTypes.h"

#include <string>
#include <vector>

namespace engine {

struct TypeInfo;

struct TemplateComponent {
    const TypeInfo* type = nullptr;
    JsonValue fields; // in a document its template keeps
    bool enabled = true;
    std::string base;     // path of the root its references are relative to
    std::string file;     // where it was written, for errors
    std::string jsonPath; // where in that file
};

struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;

    // A descendant by a path of names ("" is this node).
    const TemplateNode* Find(const std::string& path) const;
    TemplateNode* Find(const std::string& path);
    size_t CountNodes() const;
};

} // namespace engine
