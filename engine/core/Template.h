// A loaded object template (prefab) or scene: a validated tree of nodes, instantiated any number of times.
#pragma once
#include "engine/core/JsonDocument.h"
#include "engine/core/MathTypes.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
struct TemplateNode;

class Template {
  public:
    // Objects inside one another, and objects in one file with its nested templates: far beyond any
    // level, low enough that a hostile file cannot exhaust the stack or stall the game.
    static constexpr int MAX_DEPTH = 48;
    static constexpr int MAX_OBJECTS = 20000;

    Template() = default;

    // Parses and validates; throws ContentError naming the file and the JSON path. The template keeps
    // a copy of its components' fields, read at every instantiation, and lets the document go.
    static Template Parse(JsonDocument&& doc, const std::string& file);
    // The same for a tree made in code.
    static Template Parse(const nlohmann::json& j, const std::string& file);
    // Reads a file; logs the error and returns an empty template on any fault.
    static Template LoadFile(const std::string& file, const std::string& contentPath);

    explicit operator bool() const { return root_ != nullptr; }
    const std::string& path() const { return path_; }
    bool isScene() const { return isScene_; }
    const TemplateNode* root() const { return root_.get(); }
    int objectCount() const { return objectCount_; }

    // Creates the objects, wires their references, then wakes them. Null (and logged) on failure.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const;
    // A scene's top-level objects; for a plain template, its one root.
    std::vector<GameObject*> InstantiateScene() const;

    // The JSON of an object tree as a template, as the loader reads it back.
    static nlohmann::json Save(const GameObject& root);

  private:
    std::shared_ptr<const TemplateNode> root_;
    // Where the fields of its components live.
    std::shared_ptr<const JsonDocument> fields_;
    std::string path_;
    bool isScene_ = false;
    int objectCount_ = 0;
};

} // namespace engine
