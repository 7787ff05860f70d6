// A call set in content: an object, a component type on it and a registered operation with one argument.
#pragma once
#include "engine/core/OpArg.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class GameObject;

struct Binding {
    Ref<GameObject> target;
    std::string component;
    std::string operation;
    OpArg argument;

    // Calls the operation; `value` replaces the argument for value-carrying events (a slider's value).
    void Invoke() const;
    void Invoke(const OpArg& value) const;
};

} // namespace engine
