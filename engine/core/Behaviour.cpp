/*
 * Passes enabling, routines and delayed calls to the current Runtime, keeping only the enabled
 * flag here. Delayed calls are filed by key: "op:" plus the name for registered operations, the
 * pointer's bytes for member functions. Cancelling must build the same key as scheduling.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool on) {
    // Setting the same value again must not report a change to the runtime.
    if (enabled_ == on) return;
    enabled_ = on;
    Runtime::Current().EnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Routine on \"{}\" not started: the object is inactive", name());
        return {};
    }
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    if (handle) Runtime::Current().routines().Stop(handle);
    // Emptying the caller's handle makes a second stop do nothing.
    handle = {};
}

void Behaviour::StopAllRoutines() {
    Runtime::Current().routines().StopAll(*this);
}

void Behaviour::Invoke(const std::string& operation, float delay) {
    const TypeInfo* type = typeInfo();
    // Checked now, so a wrong name is reported at the call and not after the delay.
    if (!type || !type->FindOp(operation)) {
        Log::Error("Invoke: \"{}\" has no operation \"{}\"", name(), operation);
        return;
    }
    // The name is captured by copy because the caller's string may be gone when the call runs.
    InvokeCall(
        "op:" + operation, [this, operation] { ComponentRegistry::Global().Call(*this, operation); }, delay);
}

void Behaviour::InvokeCall(const std::string& key, std::function<void()> call, float delay) {
    Runtime::Current().ScheduleInvoke(*this, key, std::move(call), delay);
}

void Behaviour::CancelInvoke() {
    Runtime::Current().CancelInvokes(*this, nullptr);
}

void Behaviour::CancelInvoke(const std::string& operation) {
    CancelInvokeKey("op:" + operation);
}

void Behaviour::CancelInvokeKey(const std::string& key) {
    Runtime::Current().CancelInvokes(*this, &key);
}

bool Behaviour::IsInvoking() const {
    return Runtime::Current().HasInvokes(*this);
}

} // namespace engine
