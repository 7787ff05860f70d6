// Copies a live object tree (an instance of a scene object, as designers duplicate a slot).
#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace UIs {

class ObjectCopy {
  public:
    // The copy keeps the original's local placement under `parent`; references inside the tree
    // point into the copy. Null (and logged) when the tree cannot be copied.
    static engine::GameObject* Copy(const engine::GameObject& original, engine::Transform* parent);
};

} // namespace UIs
