/*
 * Answers static input queries by passing them to the InputSystem of the current runtime. The
 * system is looked up again on every call, so nothing here goes stale when the runtime changes.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
const InputSystem* CurrentSystem() {
    return Runtime::HasCurrent() ? Runtime::Current().FindSystem<InputSystem>() : nullptr;
}
} // namespace

int Input::touchCount() {
    return static_cast<int>(touches().size());
}

Touch Input::GetTouch(int index) {
    return touches().at(static_cast<size_t>(index));
}

const std::vector<Touch>& Input::touches() {
    // Handed out by reference, so the empty list has to outlive the call.
    static const std::vector<Touch> none;
    const InputSystem* s = CurrentSystem();
    return s ? s->touches() : none;
}

bool Input::anyKeyDown() {
    const InputSystem* s = CurrentSystem();
    return s && s->anyKeyDown();
}

bool Input::GetKey(Key key) {
    const InputSystem* s = CurrentSystem();
    return s && s->GetKey(key);
}

bool Input::GetKeyDown(Key key) {
    const InputSystem* s = CurrentSystem();
    return s && s->GetKeyDown(key);
}

bool Input::GetKeyUp(Key key) {
    const InputSystem* s = CurrentSystem();
    return s && s->GetKeyUp(key);
}

} // namespace engine
